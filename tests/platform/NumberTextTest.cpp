// The number and text rules, one row per text: its leading numeric part, that part rounded (to 64 and to
// 16 bits), and the part shown plainly and with a blank for non-negative numbers.
#include "NumberText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace dov {
namespace {

// One text and what each rule must give for it; every column is checked for every row, so a new
// row has to state all five results.
struct NumberCase {
    const char* text;
    double value;
    // Half-way values go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -0.5
    // gives 0.
    int64_t rounded;
    // The 16-bit rounding saturates instead of wrapping: 40000 gives 32767 and -40000.5 gives
    // -32768, while values inside the range round as the 64-bit column does.
    int16_t rounded16;
    const char* plain;
    // A non-negative number gets a leading blank where a negative one shows its minus, so " 7" and
    // "-7" have the same width.
    const char* signedBlank;
};

// Expected 64-bit rounding of 1e20, which lies outside int64_t and is held at the largest value.
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

const NumberCase kCases[] = {
    {"2.5", 2.5, 2, 2, "2.5", " 2.5"},
    {"3.5", 3.5, 4, 4, "3.5", " 3.5"},
    {"-2.5", -2.5, -2, -2, "-2.5", "-2.5"},
    {"-3.5", -3.5, -4, -4, "-3.5", "-3.5"},
    {"-0.5", -0.5, 0, 0, "-0.5", "-0.5"},
    {"12abc", 12, 12, 12, "12", " 12"},
    {"", 0, 0, 0, "0", " 0"},
    {"abc", 0, 0, 0, "0", " 0"},
    {"-7", -7, -7, -7, "-7", "-7"},
    {"30720", 30720, 30720, 30720, "30720", " 30720"},
    {"-2048", -2048, -2048, -2048, "-2048", "-2048"},
    {"-0", 0, 0, 0, "0", " 0"},
    {" \t+4.75 and more", 4.75, 5, 5, "4.75", " 4.75"},
    {"1.2.3", 1.2, 1, 1, "1.2", " 1.2"},
    {".5", 0.5, 0, 0, "0.5", " 0.5"},
    {"-.", 0, 0, 0, "0", " 0"},
    {"- 3", 0, 0, 0, "0", " 0"},
    {"1.5e2", 150, 150, 150, "150", " 150"},
    {"2E-1x", 0.2, 0, 0, "0.2", " 0.2"},
    {"7e", 7, 7, 7, "7", " 7"},
    {"7e+", 7, 7, 7, "7", " 7"},
    {"40000", 40000, 40000, 32767, "40000", " 40000"},
    {"-40000.5", -40000.5, -40000, -32768, "-40000.5", "-40000.5"},
    {"0.3333333333333333333", 1.0 / 3.0, 0, 0, "0.333333333333333", " 0.333333333333333"},
    {"123456789012345678", 123456789012345678.0, 123456789012345680, 32767, "1.23456789012346E+17",
     " 1.23456789012346E+17"},
    {"1e20", 1e20, kMax64, 32767, "1E+20", " 1E+20"},
};

TEST(NumberText, EveryRuleOnEveryText) {
    for (const NumberCase& c : kCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // Val reads only the leading numeric part: blanks and a plus sign are skipped, "- 3" and
        // "-." give 0, a second point ends the number, and an exponent without digits such as
        // "7e+" is dropped.
        const double value = Val(QString::fromUtf8(c.text));
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the 19-digit text matches 1.0
        // / 3.0.
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(RoundHalfEven(value), c.rounded);
        EXPECT_EQ(RoundToInt16(value), c.rounded16);
        // Plain output keeps at most 15 significant digits and turns to E notation for large
        // values, as the one-third and 1.2e17 rows show.
        EXPECT_EQ(PlainNumber(value), QString::fromUtf8(c.plain));
        EXPECT_EQ(SignedBlankNumber(value), QString::fromUtf8(c.signedBlank));
    }
}

} // namespace
} // namespace dov
