#pragma once
// A tile as an image file sees it: 256 x 256 pixels, 8 bits per pixel, the level palette as colour table.
// Plain C++ and Qt Gui over the level data, so that lvxtool writes tiles exactly as the editor does.
#include "FileIO.h"
#include "LevelData.h"

#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace dov {

// A palette entry as a screen colour: the one rule every window, the tile bitmaps, lvxtool and the 3D
// textures use.
QRgb EntryRgb(const PaletteEntry& entry);

// The level palette as an image colour table: 256 opaque entries, components x 4.
QList<QRgb> PaletteColorTable(const std::array<PaletteEntry, 256>& palette);

// One page (65,536 bytes, rows top to bottom) as an indexed image with the given 256-entry colour table;
// every pixel index is the page byte.
QImage PageImage(const uint8_t* page, const QList<QRgb>& colorTable);

// Page t (1-based) of level with the level palette; a null image when the level has no page t.
QImage TileImage(const LevelData& level, int t);

// Writes image to path in format ("BMP", "PNG"), replacing the file atomically (see WriteFileAtomically):
// a failed write leaves an existing file untouched and says why.
FileResult WriteImageFile(const QImage& image, const QString& path, const char* format,
                          FileSystemOps& ops = SystemFileOps());

} // namespace dov
