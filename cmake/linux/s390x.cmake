# Linux on s390x (Debian s390x): see cross.cmake.
set(WINDING_CROSS_TARGET s390x-linux-gnu)
set(WINDING_CROSS_PROCESSOR s390x)
set(WINDING_CROSS_QEMU qemu-s390x)
set(WINDING_CROSS_DEBIAN_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
