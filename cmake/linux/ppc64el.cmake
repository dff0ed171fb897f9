# Linux on ppc64le (Debian ppc64el): see cross.cmake.
set(WINDING_CROSS_TARGET powerpc64le-linux-gnu)
set(WINDING_CROSS_PROCESSOR ppc64le)
set(WINDING_CROSS_QEMU qemu-ppc64le)
set(WINDING_CROSS_DEBIAN_ARCH ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
