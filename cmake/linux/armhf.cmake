# Linux on armv7l (Debian armhf): see cross.cmake.
set(WINDING_CROSS_TARGET arm-linux-gnueabihf)
set(WINDING_CROSS_PROCESSOR armv7l)
set(WINDING_CROSS_QEMU qemu-arm)
set(WINDING_CROSS_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
