#pragma once
// What the tile tests share: levels with recognisable tiles, the store checked against the level, the
// picture of the graphics set window, and 8-bit bitmap files written without the program's help.
#include "LevelBuilder.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class QTemporaryDir;

namespace dov {
class LevelDocument;
class PageBitmaps;
class ViewG;
} // namespace dov

namespace dov::test {

// n recognisable tiles (seeds 1..n), a palette of distinct colours and extents on every tile number
// 0..n-1 with attributes 100 + tile number (two on each tile, in the order 0, 1, ..., 0, 1, ...).
LevelDesc TilesLevel(int n);

// Page t (1-based) of the document's level, and of a desc.
std::vector<uint8_t> LevelPage(const LevelDocument& doc, int t);
std::vector<uint8_t> DescPage(const LevelDesc& desc, int t);

// The bitmaps that follow the document against its level: as many contexts and bitmaps as pages and
// NumTiles, each context holding its bitmap, each bitmap a 256 x 256 indexed image whose indices are the
// page bytes and whose colour table is the level palette x 4.
testing::AssertionResult StoreMatchesLevel(const LevelDocument& doc, const PageBitmaps& bitmaps);

// Tile t as the screen shows it (RGB), and the top left 256 x 256 of the window's tile picture.
QImage TileRgb(const PageBitmaps& bitmaps, int t);
QImage ShownTile(ViewG& view);

// Ways of storing the pixels of an 8-bit bitmap file.
enum class BmpLayout { BottomUp, TopDown, Rle8 };

// An 8-bit bitmap file written byte by byte: pixel(x, y) gives the index of pixel x of row y (row 0 at
// the top), table the colour table (up to 256 entries).
QByteArray HandmadeBmp(BmpLayout layout, int width, int height, const std::function<uint8_t(int, int)>& pixel,
                       const QList<QRgb>& table);

// A grey colour table: entry i is (i, i, i).
QList<QRgb> GreyTable();

// Writes bytes to name in dir; returns the path (fails the calling test on error).
QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// The whole file at path.
QByteArray FileBytes(const QString& path);

} // namespace dov::test
