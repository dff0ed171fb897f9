// Fuzzes the web page's view from what its script passes in: any bytes as
// the form's data. The view is always made and always fits the module's
// buffer for it, its JSON is an object, and the same input gives the same
// text again (nothing carries over from one call to the next).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "page_form.h"
#include "page_view.h"
#include "view_json.h"

namespace {

// As large as the module's buffer for the view's JSON.
constexpr std::size_t view_capacity = 16384;

[[noreturn]] void fail(const char* what) {
    (void)std::fprintf(stderr, "view invariant broken: %s\n", what);
    std::abort();
}

std::size_t json_of(const std::uint8_t* data, std::size_t size, char* json) {
    std::vector<char> form(data, data + size);  // decoded in place
    const page_input input = read_page_form(form.data(), form.size());
    return write_view_json(compute_view(input), json, view_capacity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static char first[view_capacity];
    static char second[view_capacity];
    const std::size_t length = json_of(data, size, first);
    if (length == 0) {
        fail("the view's JSON does not fit");
    }
    if (first[0] != '{' || first[length - 1] != '}' || std::strlen(first) != length) {
        fail("the view's JSON is not one object");
    }
    if (json_of(data, size, second) != length || std::memcmp(first, second, length) != 0) {
        fail("the same input gave another view");
    }
    return 0;
}
