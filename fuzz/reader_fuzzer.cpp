// Fuzzes our number reader against libstdc++'s operator>>(float&): the same
// value bits, stream state and unread rest for any input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reader_comparison.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string difference = compare_with_library_reading(input);
    if (!difference.empty()) {
        (void)std::fprintf(stderr, "reader differs from libstdc++: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
