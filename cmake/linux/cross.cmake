# Cross-compiles for Linux on another processor with Debian's cross compilers
# (g++-<target>), statically linked so that the programs need nothing from the
# target's system. Tests run under qemu-user, which the emulator setting puts
# in front of every program that ctest starts; there is no binfmt here.
# Included by the per-target files beside it, which set:
#   WINDING_CROSS_TARGET      the GNU target, e.g. aarch64-linux-gnu
#   WINDING_CROSS_PROCESSOR   CMAKE_SYSTEM_PROCESSOR, e.g. aarch64
#   WINDING_CROSS_QEMU        the qemu-user program, e.g. qemu-aarch64
#   WINDING_CROSS_DEBIAN_ARCH the Debian architecture, e.g. arm64
# and may set WINDING_CROSS_QEMU_CPUS, the processors to emulate (qemu's -cpu):
# the first for this build's own tests, all of them for the test build's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${WINDING_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${WINDING_CROSS_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${WINDING_CROSS_TARGET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${WINDING_CROSS_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(WINDING_STATIC ON CACHE BOOL "Link every program fully static (a static PIE where possible)")
# Cached, so that the native test build can read it from this build's cache.
set(cpu_option "")
if(WINDING_CROSS_QEMU_CPUS)
  list(GET WINDING_CROSS_QEMU_CPUS 0 first_cpu)
  set(cpu_option -cpu ${first_cpu})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINDING_CROSS_QEMU} ${cpu_option} -L /usr/${WINDING_CROSS_TARGET}
    CACHE STRING "How the programs of this build are started here")
set(WINDING_CROSS_QEMU_CPUS "${WINDING_CROSS_QEMU_CPUS}" CACHE STRING
    "Processors the tests emulate (qemu's -cpu); the first for this build's own tests")

# The .deb is for the target's architecture, not this machine's.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${WINDING_CROSS_DEBIAN_ARCH} CACHE STRING
    "Debian architecture of the package")
