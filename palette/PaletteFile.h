#pragma once
// Palette files in the JASC-PAL text layout, as plain functions over bytes (no windows, no disk), so that
// the editor and lvxtool share one reader and one writer, and the reader can be fuzzed on its own.
//
// The layout, one item a line, each line ended by CR LF:
//   line 1       "JASC-PAL"  the format's name
//   line 2       "0100"      the format's version
//   line 3       "256"       the number of colours
//   lines 4..259 "r g b"     colour 0..255: red, green, blue in decimal, single spaces between them,
//                            each the stored component (0..63) times 4
#include "FileIO.h"
#include "LevelData.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dov {

using PaletteColours = std::array<PaletteEntry, 256>;

// Lines in a palette file: the three header lines, then one line per colour.
constexpr int kPaletteHeaderLines = 3;
constexpr int kPaletteFileLines = kPaletteHeaderLines + 256;

// A stored component as a file value: times 4, capped at 255 so that every written file is a valid
// JASC-PAL file even for components above 63 (a 64 becomes 255, which reads back as 64).
int ComponentToFileValue(int component);

// A file value as a stored component: divided by 4 and rounded to the nearest whole number, halves to
// the even neighbour (2 gives 0, 6 gives 2, 254 gives 64).
int FileValueToComponent(int value);

// The whole file for a palette: 259 lines, each ended by CR LF.
std::vector<uint8_t> FormatPaletteFile(const PaletteColours& palette);

// How far reading a palette file got.
struct PaletteReadResult {
    // Whether every line was there and every number readable; a failure names the line where reading
    // stopped and why.
    FileResult Read;
    int ColoursRead = 0; // colour lines taken whole into the palette, 0..256
    int Colours = 256;   // colours the file holds: fewer only when its header says so (ShortPaletteNote)
    int Line = 0;        // 1-based line where reading stopped; 0 when it did not stop
};

// Reads a palette file into palette, changing colours as their lines are read: the colours read before
// a failure stay changed, and so do the components of the failing line that came before the bad number. Lines
// may end in CR LF, LF or CR. The header lines are skipped, except that a file whose first line is
// "JASC-PAL" and whose third line is a count n of 1..255 holds n colours, read into the first n entries
// (the others stay). Each colour line is split at its
// first space (red before it) and at the next space after that (green between, blue the rest of the line); a
// line without a space changes nothing, a line with one space only red. A number is an optional sign and
// decimal digits, blanks around it allowed; it must fit 16 bits, and its component (FileValueToComponent)
// must fit the stored byte 0..255.
PaletteReadResult ParsePaletteFile(std::span<const uint8_t> bytes, PaletteColours& palette);

// For a file read whole that holds fewer than 256 colours, the words that say so ("the palette file has 16
// colours: entries 1 to 16 were read, entries 17 to 256 stay as they were"); empty otherwise.
std::string ShortPaletteNote(const PaletteReadResult& result);

} // namespace dov
