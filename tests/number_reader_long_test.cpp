// Numbers far longer than any float needs, produced on the fly (nothing large
// is stored): still correctly rounded, the same stream state, and read without
// allocating any memory, so that memory does not grow with their length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <streambuf>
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

// A stream of `head`, then `count` copies of `repeated`, then `tail`, made a
// buffer at a time as it is read.
class generated_input : public std::streambuf {
public:
    generated_input(std::string head, char repeated, std::size_t count, std::string tail)
        : head_(std::move(head)), repeated_(repeated), count_(count), tail_(std::move(tail)) {}

private:
    int_type underflow() override {
        std::size_t length = 0;
        if (!head_.empty()) {
            length = head_.copy(buffer_, sizeof buffer_);
            head_.erase(0, length);
        } else if (count_ > 0) {
            length = std::min(count_, sizeof buffer_);
            std::fill_n(buffer_, length, repeated_);
            count_ -= length;
        } else if (!tail_.empty()) {
            length = tail_.copy(buffer_, sizeof buffer_);
            tail_.erase(0, length);
        } else {
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + length);
        return traits_type::to_int_type(buffer_[0]);
    }

    std::string head_;
    char repeated_;
    std::size_t count_;
    std::string tail_;
    char buffer_[1 << 16] = {};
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
        generated_input source(c.head, c.repeated[0], c.count, c.tail);
        std::istream in(&source);
        float value = 42.0F;
        const std::size_t allocations_before = allocations;
        read_number(in, value);
        EXPECT_EQ(allocations_before, allocations) << "the reader allocated memory";
        EXPECT_TRUE(same_float(c.value, value));
        EXPECT_EQ(c.failed, in.fail());
        in.clear();
        EXPECT_EQ('x', in.get()) << "the character after the number stays unread";
    }
}

}  // namespace
