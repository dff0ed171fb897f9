// Numbers far longer than any float needs, produced on the fly (nothing large
// is stored): still correctly rounded, the same stream state, and read without
// allocating any memory, so that memory does not grow with their length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "number_reader.h"
#include "same_float.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// Counts every allocation made through operator new in this test program.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace {

// A source of `head`, then `count` copies of `repeated`, then `tail`, made a
// byte at a time as it is read.
class generated_input final : public byte_source {
public:
    generated_input(const char* head, char repeated, std::size_t count, const char* tail)
        : head_(head), repeated_(repeated), count_(count), tail_(tail) {}

    int peek() override {
        if (*head_ != '\0') {
            return static_cast<unsigned char>(*head_);
        }
        if (count_ > 0) {
            return static_cast<unsigned char>(repeated_);
        }
        return *tail_ != '\0' ? static_cast<unsigned char>(*tail_) : end;
    }
    void take() override {
        if (*head_ != '\0') {
            ++head_;
        } else if (count_ > 0) {
            --count_;
        } else if (*tail_ != '\0') {
            ++tail_;
        }
    }

private:
    const char* head_;
    char repeated_;
    std::size_t count_;
    const char* tail_;
};

constexpr float largest = std::numeric_limits<float>::max();
constexpr std::size_t million = 1'000'000;
constexpr std::size_t hundred_million = 100 * million;

struct long_case {
    const char* name;
    const char* head;
    const char* repeated;  // one character
    std::size_t count;
    const char* tail;
    float value;
    bool failed;
};

// 1 + 2^-24 = 1.000000059604644775390625 lies midway between 1 and the next float.
// clang-format off
const long_case cases[] = {
    {"midpoint, zeros, then a 1 rounds up",
     "1.000000059604644775390625", "0", million, "1x",           0x1.000002p0F, false},
    {"midpoint and zeros only: tie to even",
     "1.000000059604644775390625", "0", million, "x",            1.0F,          false},
    {"just below the midpoint, then nines: still below",
     "1.000000059604644775390624", "9", million, "x",            1.0F,          false},
    {"leading zeros after the point are counted",
     "0.", "0", hundred_million, "15e100000001x",                 1.5F,          false},
    {"digits before the point beyond those kept",
     "1", "0", hundred_million, "e-100000000x",                   1.0F,          false},
    {"nines round up to the next power of ten",
     "0.", "9", hundred_million, "x",                             1.0F,          false},
    {"an exponent with a million digits",
     "1e", "0", million, "5x",                                    100000.0F,     false},
    {"a huge positive exponent overflows",
     "-2e", "9", million, "x",                                    -largest,      true},
    {"a huge negative exponent underflows",
     "3e-", "9", million, "x",                                    0.0F,          false},
    {"a hundred million digits overflow",
     "", "7", hundred_million, "x",                               largest,       true},
};
// clang-format on

TEST(NumberReaderLong, CorrectlyRoundedWithoutAllocating) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generated_input in(c.head, c.repeated[0], c.count, c.tail);
        reading_state state;
        float value = 42.0F;
        const std::size_t allocations_before = allocations;
        read_number(in, state, value);
        EXPECT_EQ(allocations_before, allocations) << "the reader allocated memory";
        EXPECT_TRUE(same_float(c.value, value));
        EXPECT_EQ(c.failed, state.failed);
        EXPECT_EQ('x', in.peek()) << "the character after the number stays unread";
    }
}

}  // namespace
