#pragma once
// A decoded picture made into a tile page: the mapping shared by lvxtool and the editor's tile commands.
// Plain C++ and Qt Gui over the level palette.
#include "LevelData.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace dov {

// What became of an image read as a tile page.
struct PageImport {
    bool Ok = false;
    QString Message;            // why the image was refused, naming it; empty when Ok
    std::vector<uint8_t> Page;  // 65,536 palette indices, rows top to bottom; empty unless Ok
    int InexactPixels = 0;      // pixels whose colour is no palette colour and took the nearest one
    bool IndexForIndex = false; // an indexed image whose colour table is the level palette: taken as is
};

// Makes a 256 x 256 image of any format into a page for a level with the given palette.
// - An indexed image (8 bits or fewer) whose colour table entry i is palette colour i (as PaletteColorTable
//   makes it) for every entry it has is taken index for index: the page byte is the pixel's index.
// - Otherwise every pixel takes a palette index by its colour (alpha is ignored): an entry of the image's
//   colour table that is the level's colour of the same index keeps that index; any other colour takes the
//   nearest palette colour by squared distance of red, green and blue, the lowest index among equally near
//   ones. Pixels whose colour no palette entry has exactly are counted in InexactPixels.
// name is how messages refer to the image (the file name). Another size than 256 x 256, or a null image,
// is refused.
PageImport ImageToPage(const QImage& image, const std::array<PaletteEntry, 256>& palette,
                       const QString& name);

} // namespace dov
