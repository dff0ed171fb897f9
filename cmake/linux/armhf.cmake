# Linux on 32-bit ARM, packaged as Debian armhf for Raspberry Pi OS (32-bit):
# see cross.cmake. Built with Debian's armel cross compiler (ARMv5TE and the
# soft-float calling convention), not with armhf's, whose static C library
# needs ARMv7: this binary runs on every 32-bit Raspberry Pi, the ARMv6 ones
# (Pi 1, Zero, Zero W) too. Being static, it does not care which calling
# convention the system's libraries use. Its own tests run on an emulated
# ARMv6 core (arm1176); the test build also runs the transcripts and the
# result bits on an ARMv7 core (cortex-a7, the Pi 2) and on the emulator's
# ARMv8 core in 32-bit mode (max, as the Pi 3, 4 and 5 on a 32-bit system).
set(WINDING_CROSS_TARGET arm-linux-gnueabi)
set(WINDING_CROSS_PROCESSOR arm)
set(WINDING_CROSS_QEMU qemu-arm)
set(WINDING_CROSS_QEMU_CPUS arm1176 cortex-a7 max)
set(WINDING_CROSS_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
