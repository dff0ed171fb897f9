# Linux on aarch64 (Debian arm64): see cross.cmake.
set(WINDING_CROSS_TARGET aarch64-linux-gnu)
set(WINDING_CROSS_PROCESSOR aarch64)
set(WINDING_CROSS_QEMU qemu-aarch64)
set(WINDING_CROSS_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
