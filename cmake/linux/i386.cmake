# Linux on i686 (Debian i386): see cross.cmake.
set(WINDING_CROSS_TARGET i686-linux-gnu)
set(WINDING_CROSS_PROCESSOR i686)
set(WINDING_CROSS_QEMU qemu-i386)
set(WINDING_CROSS_DEBIAN_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
