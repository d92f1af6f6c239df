#pragma once
// A picture made into a tile page: the one mapping of pictures to the level palette, shared by lvxtool
// (tiles --set) and the editor's Load New Tile and Replace Current Tile. Plain C++ and Qt Gui over the
// level palette.
#include "FileIO.h"
#include "LevelData.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace dov {

// What became of an image read as a tile page.
struct PageImport {
    FileResult Result;          // why the image was refused (FileAndReason names it)
    std::vector<uint8_t> Page;  // 65,536 palette indices, rows top to bottom; empty unless Result is ok
    int InexactPixels = 0;      // pixels whose colour is no palette colour and took the nearest one
    int ChangedPixels = 0;      // pixels whose index differs from the current page's; 0 without one
    bool IndexForIndex = false; // an indexed image whose colour table is the level palette: taken as is
};

// Makes a 256 x 256 image of any format into a page for a level with the given palette. current is the
// page the image replaces (65,536 bytes), or null for a new page.
// - An indexed image (8 bits or fewer) whose colour table entry i is palette colour i (as PaletteColorTable
//   makes it) for every entry it has is taken index for index: the page byte is the pixel's index.
// - Any other image (indexed with another table, 4-bit, RGB, grey, with alpha) goes through its colours
//   (alpha is ignored). Where the current page's index already has the colour the pixel gets, that index
//   stays, so that a picture saved unchanged by any paint program gives back the same bytes, even where
//   the palette holds one colour at several entries. Elsewhere an entry of the image's colour table that
//   is the level's colour of the same index keeps that index, and any other colour takes the nearest
//   palette colour by squared distance of red, green and blue, the lowest index among equally near ones.
// Pixels whose colour no palette entry has exactly are counted in InexactPixels, pixels whose index
// differs from current in ChangedPixels. Another size than 256 x 256, or a null image, is refused.
PageImport ImageToPage(const QImage& image, const std::array<PaletteEntry, 256>& palette,
                       const uint8_t* current = nullptr);

// What a picture put in place of a page did, in words: "N pixels changed" (with changes) and "every pixel
// exact" or "M pixels had no exact colour, took the nearest".
QString ImportReport(const PageImport& import, bool withChanges);

} // namespace dov
