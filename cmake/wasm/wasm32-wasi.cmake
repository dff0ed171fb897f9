# Compiles for WebAssembly (wasm32-wasi) with Debian's clang 19 and lld 19,
# libc++ 19 for wasm32 and wasi-libc. The web page's module imports nothing.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Nothing to run here but the module itself: no test programs.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
