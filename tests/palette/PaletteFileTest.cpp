// Palette files as bytes: the layout written, and every reading rule.
#include "PaletteFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dov::test {
namespace {

// Both helpers copy character by character, so a CR LF stays two bytes. The tests build file text
// as strings and read the bytes from FormatPaletteFile back as text.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Lines split at CR LF; the text must end with one.
std::vector<std::string> CrLfLines(const std::string& text) {
    // Text after the last CR LF, or a file whose lines end in LF alone, stops the loop with at
    // short of the size, and the check below fails. For example, "a\r\nb" gives {"a"} with at = 3
    // against a size of 4. Empty text gives no lines and passes.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_EQ(at, text.size()) << "text after the last CR LF";
    return lines;
}

// Every component stays within 0..63, so each saved value is four times the component and reads
// back to it exactly. For example, i = 9 gives (9, 66 % 64 = 2, 54).
PaletteColours Distinct() {
    PaletteColours palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i % 64), uint8_t((i * 7 + 3) % 64), uint8_t(63 - i % 64)};
    return palette;
}

PaletteColours Filled(PaletteEntry colour) {
    // The palette starts uninitialised; fill then sets all 256 entries.
    PaletteColours palette;
    palette.fill(colour);
    return palette;
}

// A file of the three header lines and then the given colour lines, each ended by eol.
std::string FileWith(const std::vector<std::string>& colourLines, const std::string& eol = "\r\n") {
    std::string text = "JASC-PAL" + eol + "0100" + eol + "256" + eol;
    for (const std::string& line : colourLines)
        text += line + eol;
    return text;
}

// A full file whose first colour line is first and whose other lines are "4 8 12".
std::string FileStartingWith(const std::string& first) {
    // Each "4 8 12" line reads as (1, 2, 3), so any entry the file sets can be told from the 9s
    // and (1, 2, 3)s the tests start with.
    std::vector<std::string> lines(256, "4 8 12");
    lines[0] = first;
    return FileWith(lines);
}

// Three header lines plus 256 colour lines make 259. Entry 0, (63, 0, 10), is written times four
// as "252 0 40".
TEST(PaletteFileFormat, WritesHeaderAndOneLinePerColourTimesFourEndedByCrLf) {
    PaletteColours palette = Distinct();
    palette[0] = {63, 0, 10};
    const std::vector<std::string> lines = CrLfLines(Text(FormatPaletteFile(palette)));
    ASSERT_EQ(lines.size(), 259u);
    EXPECT_EQ(lines[0], "JASC-PAL");
    EXPECT_EQ(lines[1], "0100");
    EXPECT_EQ(lines[2], "256");
    EXPECT_EQ(lines[3], "252 0 40");
    for (int i = 1; i < 256; ++i) {
        const PaletteEntry& c = palette[i];
        EXPECT_EQ(lines[3 + i],
                  std::to_string(c.r * 4) + " " + std::to_string(c.g * 4) + " " + std::to_string(c.b * 4))
            << "colour " << i;
    }
}

TEST(PaletteFileFormat, ComponentsAboveTheStoredRangeAreWrittenAsTheLargestFileValue) {
    // Times four, 64 would be 256, which is past the file's largest value, so all three components
    // are written as 255 rather than wrapping.
    const std::vector<std::string> lines = CrLfLines(Text(FormatPaletteFile(Filled({64, 200, 255}))));
    ASSERT_EQ(lines.size(), 259u);
    EXPECT_EQ(lines[3], "255 255 255");
}

TEST(PaletteFileRead, ASavedPaletteReadsBackExactly) {
    const PaletteColours saved = Distinct();
    // Filling with (1, 1, 1) first means that any entry the read left alone would fail the
    // comparison.
    PaletteColours read = Filled({1, 1, 1});
    const PaletteReadResult result = ParsePaletteFile(FormatPaletteFile(saved), read);
    EXPECT_TRUE(result.Read) << result.Read.reason.toStdString();
    EXPECT_EQ(result.ColoursRead, 256);
    EXPECT_EQ(result.Line, 0);
    EXPECT_EQ(read, saved);
}

// A component of 64 is written as 255, and 255 / 4 = 63.75 rounds back to 64. A component of 63 is
// written as 252 and reads back as 63.
TEST(PaletteFileRead, ComponentSixtyFourSurvivesASaveAndALoad) {
    PaletteColours read{};
    ASSERT_TRUE(ParsePaletteFile(FormatPaletteFile(Filled({64, 63, 0})), read).Read);
    EXPECT_EQ(read[255], (PaletteEntry{64, 63, 0}));
}

TEST(PaletteFileRead, FileValuesAreDividedByFourHalvesToEven) {
    const struct {
        int value;
        int component;
    } cases[] = {{0, 0},    {1, 0},    {2, 0},    {3, 1},    {4, 1},      {6, 2},  {10, 2}, {14, 4},
                 {252, 63}, {253, 63}, {254, 64}, {255, 64}, {1020, 255}, {-1, 0}, {-2, 0}, {-6, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(FileValueToComponent(c.value), c.component) << "file value " << c.value;
    // The same values are then read through a whole file. Negative components are skipped, because
    // they do not fit a stored byte and such a line fails the read.
    for (const auto& c : cases) {
        if (c.component < 0)
            continue;
        const std::string value = std::to_string(c.value);
        PaletteColours read{};
        ASSERT_TRUE(ParsePaletteFile(Bytes(FileStartingWith(value + " " + value + " " + value)), read).Read);
        const uint8_t component = uint8_t(c.component);
        EXPECT_EQ(read[0], (PaletteEntry{component, component, component})) << "file value " << c.value;
    }
}

// One colour line read over entry 0 = (1, 2, 3); the other 255 lines are good.
struct LineCase {
    const char* line;
    bool ok;
    // For a failing line, this shows which components were stored before the bad one.
    PaletteEntry colour; // entry 0 afterwards
};

TEST(PaletteFileRead, EachColourLineFollowsTheSplittingRules) {
    const LineCase cases[] = {
        {"252 0 40", true, {63, 0, 10}}, {"nospace", true, {1, 2, 3}}, // no space: nothing changes
        {"", true, {1, 2, 3}},                                         // an empty line has no space either
        {"40 8", true, {10, 2, 3}},                                    // one space: only red
        {"40 ", true, {10, 2, 3}},                                     // one space at the end: only red
        {"8 12 16 ", true, {2, 3, 4}},   // blanks after the last number are allowed
        {"+4 8 -2", true, {1, 2, 0}},    // signs
        {"8  4 4", false, {2, 2, 3}},    // two spaces: green is empty, red already taken
        {"abc 4 4", false, {1, 2, 3}},   // unreadable red
        {"40 x 4", false, {10, 2, 3}},   // unreadable green after red was taken
        {"40 8 4,0", false, {10, 2, 3}}, // another separator inside blue
        {"4.5 8 12", false, {1, 2, 3}},  // not a whole number
        {"32768 0 0", false, {1, 2, 3}}, // beyond 16 bits
        {"1022 0 0", false, {1, 2, 3}},  // 255.5 rounds to 256, beyond a stored byte
        {"-10 0 0", false, {1, 2, 3}},   // -2.5 rounds to -2, below a stored byte
        {"252\t0 40", false, {1, 2, 3}}, // a tab is no separator
    };
    for (const LineCase& c : cases) {
        PaletteColours palette = Filled({9, 9, 9});
        palette[0] = {1, 2, 3};
        const PaletteReadResult result = ParsePaletteFile(Bytes(FileStartingWith(c.line)), palette);
        EXPECT_EQ(bool(result.Read), c.ok) << '"' << c.line << "\" " << result.Read.reason.toStdString();
        EXPECT_EQ(palette[0], c.colour) << '"' << c.line << '"';
        if (c.ok) {
            EXPECT_EQ(palette[1], (PaletteEntry{1, 2, 3}))
                << '"' << c.line << "\": the lines after it are read";
        } else {
            EXPECT_EQ(result.Line, 4) << c.line;
            EXPECT_EQ(result.ColoursRead, 0) << c.line;
            EXPECT_TRUE(result.Read.reason.startsWith("line 4: ")) << result.Read.reason.toStdString();
            EXPECT_EQ(palette[1], (PaletteEntry{9, 9, 9}))
                << '"' << c.line << "\": reading stops at the bad line";
        }
    }
}

TEST(PaletteFileRead, TooFewLinesFailAndKeepTheColoursReadBefore) {
    const std::vector<std::string> ten(10, "4 8 12");
    PaletteColours palette = Filled({9, 9, 9});
    const PaletteReadResult result = ParsePaletteFile(Bytes(FileWith(ten)), palette);
    EXPECT_FALSE(result.Read);
    EXPECT_EQ(result.ColoursRead, 10);
    EXPECT_EQ(result.Line, 14);
    EXPECT_TRUE(result.Read.reason.contains("too few lines")) << result.Read.reason.toStdString();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(palette[i], (i < 10 ? PaletteEntry{1, 2, 3} : PaletteEntry{9, 9, 9})) << "colour " << i;
}

TEST(PaletteFileRead, AFileWhoseHeaderCountsFewerColoursFillsTheFirstEntries) {
    const struct {
        std::string count; // the third line
        int lines;         // colour lines in the file
        bool ok;
        int colours; // colours the file is taken to hold
        std::string note;
    } cases[] = {
        {"16", 16, true, 16,
         "the palette file has 16 colours: entries 1 to 16 were read, entries 17 to 256 stay as they were"},
        {"1", 1, true, 1,
         "the palette file has 1 colour: entries 1 to 1 were read, entries 2 to 256 stay as they were"},
        {" 255 ", 255, true, 255,
         "the palette file has 255 colours: entries 1 to 255 were read, entries 256 to 256 stay as they "
         "were"},
        {"16", 300, true, 16,
         "the palette file has 16 colours: entries 1 to 16 were read, entries 17 to 256 stay as they were"},
        {"16", 10, false, 16, ""},   // fewer lines than it says: too few lines, as ever
        {"256", 16, false, 256, ""}, // the layout's count with fewer lines
        {"0", 16, false, 256, ""},   // no count of colours: the layout's 256
        {"many", 16, false, 256, ""},
    };
    for (const auto& c : cases) {
        std::string text = "JASC-PAL\r\n0100\r\n" + c.count + "\r\n";
        for (int i = 0; i < c.lines; ++i)
            text += "4 8 12\r\n";
        PaletteColours palette = Filled({9, 9, 9});
        const PaletteReadResult result = ParsePaletteFile(Bytes(text), palette);
        EXPECT_EQ(bool(result.Read), c.ok) << c.count << " " << result.Read.reason.toStdString();
        EXPECT_EQ(result.Colours, c.colours) << c.count;
        EXPECT_EQ(ShortPaletteNote(result), c.note) << c.count;
        // Entries change up to whichever comes first, the last line or the count. For example,
        // "256" with 16 lines changes 16 entries and then fails for too few lines.
        const int changed = std::min(c.lines, c.colours);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(palette[i], (i < changed ? PaletteEntry{1, 2, 3} : PaletteEntry{9, 9, 9}))
                << c.count << " colour " << i;
    }
    // Only a file that names its layout may count its own colours.
    std::string other = "RIFF\r\n0100\r\n16\r\n";
    for (int i = 0; i < 16; ++i)
        other += "4 8 12\r\n";
    PaletteColours palette = Filled({9, 9, 9});
    const PaletteReadResult result = ParsePaletteFile(Bytes(other), palette);
    EXPECT_FALSE(result.Read);
    EXPECT_EQ(result.Colours, 256);
}

TEST(PaletteFileRead, ShortHeadersAndEmptyFilesFailWithoutChangingAnything) {
    // An empty file and a file of two header lines both fail before any colour line, so the
    // palette keeps its 9s.
    for (const std::string& text : {std::string(), std::string("JASC-PAL\r\n0100\r\n")}) {
        PaletteColours palette = Filled({9, 9, 9});
        const PaletteReadResult result = ParsePaletteFile(Bytes(text), palette);
        EXPECT_FALSE(result.Read);
        EXPECT_EQ(result.ColoursRead, 0);
        EXPECT_EQ(palette, Filled({9, 9, 9}));
    }
}

TEST(PaletteFileRead, LinesEndedByLineFeedOrCarriageReturnAloneReadTheSame) {
    const PaletteColours saved = Distinct();
    const std::string crlf = Text(FormatPaletteFile(saved));
    std::string lf, cr;
    for (std::size_t at = 0; at < crlf.size(); ++at) {
        // Each CR LF pair becomes one LF in lf and one CR in cr. The ++at skips the LF of the
        // pair.
        if (crlf.compare(at, 2, "\r\n") == 0) {
            lf += '\n';
            cr += '\r';
            ++at;
        } else {
            lf += crlf[at];
            cr += crlf[at];
        }
    }
    // The third text is lf without its final line feed, so a last line with no end is still read.
    for (const std::string& text : {lf, cr, lf.substr(0, lf.size() - 1)}) {
        PaletteColours read{};
        EXPECT_TRUE(ParsePaletteFile(Bytes(text), read).Read);
        EXPECT_EQ(read, saved);
    }
}

TEST(PaletteFileRead, HeaderLinesAreNotChecked) {
    std::vector<std::string> lines(256, "4 8 12");
    std::string text = FileWith(lines);
    // The first 8 characters, "JASC-PAL", become "PAL-ANY", and the file still reads because its
    // count is the layout's 256.
    text.replace(0, 8, "PAL-ANY");
    PaletteColours read{};
    EXPECT_TRUE(ParsePaletteFile(Bytes(text), read).Read);
    EXPECT_EQ(read[255], (PaletteEntry{1, 2, 3}));
}

} // namespace
} // namespace dov::test
