// The web page's table of standard cores (web/standard_cores.txt) read as
// the page's module reads it: the very entries, bit for bit, of the table
// the console's build compiles in; and a text that is not such a table
// gives no cores.
#include "core_table_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern const unsigned char standard_cores_text[];
extern const std::size_t standard_cores_text_size;

namespace {

struct read_table {
    std::vector<char> text;
    std::vector<core_table_entry> entries;
    std::vector<core_dimension> dimensions;
    std::size_t count = 0;

    read_table(const char* from, std::size_t length, std::size_t most_cores = 1024)
        : text(from, from + length), entries(most_cores), dimensions(8192) {
        count = read_core_table_text(
            text.data(), text.size(),
            {entries.data(), entries.size(), dimensions.data(), dimensions.size()});
    }
    explicit read_table(const std::string& from, std::size_t most_cores = 1024)
        : read_table(from.data(), from.size(), most_cores) {}
};

std::uint32_t bits(float value) {
    std::uint32_t out = 0;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

bool same_bits(float a, float b) { return bits(a) == bits(b); }

TEST(CoreTableText, TheWebPagesTableIsTheCompiledOne) {
    const read_table page(reinterpret_cast<const char*>(standard_cores_text),
                          standard_cores_text_size);
    const core_table_entries compiled = core_table();
    ASSERT_EQ(compiled.size, page.count);
    ASSERT_EQ(693U, page.count);
    for (std::size_t i = 0; i < page.count; ++i) {
        const core_table_entry& want = compiled[i];
        const core_table_entry& got = page.entries[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(want.family, got.family);
        EXPECT_TRUE(same_bits(want.maker.area_mm2, got.maker.area_mm2) &&
                    same_bits(want.maker.length_mm, got.maker.length_mm) &&
                    same_bits(want.maker.volume_mm3, got.maker.volume_mm3));
        EXPECT_STREQ(want.name, got.name);
        EXPECT_STREQ(want.aliases, got.aliases);
        EXPECT_STREQ(want.subtype, got.subtype);
        ASSERT_EQ(want.core_count, got.core_count);
        ASSERT_EQ(want.bobbin_count, got.bobbin_count);
        for (int d = 0; d < want.core_count + want.bobbin_count; ++d) {
            EXPECT_STREQ(want.dimensions[d].letter, got.dimensions[d].letter);
            EXPECT_TRUE(same_bits(want.dimensions[d].mm, got.dimensions[d].mm))
                << want.dimensions[d].letter;
        }
    }
}

// A ring of one line, as the file writes it, and what breaks it.
const std::string ring =
    "# a comment\n"
    "T\t0.0\t0.0\t0.0\tT 10/6/4\tR 10/6/4|TX10\t\t3\t0\tA 10.0\tB 6.0\tC 4.0\n";

TEST(CoreTableText, ReadsALineInPlace) {
    const read_table table(ring);
    ASSERT_EQ(1U, table.count);
    const core_table_entry& t = table.entries[0];
    EXPECT_EQ(core_family::t, t.family);
    EXPECT_STREQ("T 10/6/4", t.name);
    EXPECT_STREQ("R 10/6/4|TX10", t.aliases);
    EXPECT_STREQ("", t.subtype);
    ASSERT_EQ(3, t.core_count);
    EXPECT_STREQ("C", t.dimensions[2].letter);
    EXPECT_EQ(4.0F, t.dimensions[2].mm);
}

TEST(CoreTableText, ATextThatIsNotATableGivesNoCores) {
    const auto with = [](const char* from, const char* to) {
        std::string text = ring;
        text.replace(text.find(from), std::strlen(from), to);
        return text;
    };
    const std::string cases[] = {
        ring.substr(0, ring.size() - 1),        // the last line without its break
        with("T\t", "ring\t"),                  // a family not known
        with("\tA 10.0", "\tA 10.0x"),          // a number with more after it
        with("\tA 10.0", "\tA"),                // a dimension without its value
        with("\t3\t0", "\t4\t0"),               // a count beyond the dimensions given
        with("\tC 4.0", "\tC 4.0\tD 1.0"),      // more dimensions than counted
        with("T 10/6/4", ""),                   // no name
        with("\t0.0\t0.0\t0.0", "\t0.0\t0.0"),  // a field missing
        "# only a comment\n",
        "",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(0U, read_table(text).count) << text;
    }
    EXPECT_EQ(0U, read_table(ring + ring, 1).count) << "more cores than the store holds";
    EXPECT_EQ(2U, read_table(ring + ring, 2).count);
}

}  // namespace
