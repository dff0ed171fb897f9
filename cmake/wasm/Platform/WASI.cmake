# WebAssembly with the WASI system interface, for CMake versions that do not
# know it yet: programs are .wasm modules.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
