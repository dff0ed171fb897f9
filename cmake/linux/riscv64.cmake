# Linux on riscv64 (Debian riscv64): see cross.cmake.
set(WINDING_CROSS_TARGET riscv64-linux-gnu)
set(WINDING_CROSS_PROCESSOR riscv64)
set(WINDING_CROSS_QEMU qemu-riscv64)
set(WINDING_CROSS_DEBIAN_ARCH riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
