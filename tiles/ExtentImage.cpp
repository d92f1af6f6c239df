/*
 * Turns a texture extent's four corners into a rectangle of one tile page, then reads that
 * rectangle into an RGB image. FindExtentRect picks a corner for each side by its markers and
 * checks that the high pixels are not below the low ones. BuildExtentImage reads pixels only when
 * that rectangle is valid and the extent's page exists.
 */
#include "ExtentImage.h"

#include "LevelData.h"

namespace dov {

ExtentRect FindExtentRect(const TextureExtent& extent) {
    ExtentRect rect;
    for (int c = 1; c <= 4; ++c) {
        const ExtentCorner& corner = extent.Corner(c);
        if (corner.XMarker == 1)
            rect.LowX = c;
        if (corner.YMarker == 1)
            rect.LowY = c;
        if (corner.XMarker > 254)
            rect.HighX = c;
        if (corner.YMarker > 254)
            rect.HighY = c;
    }
    // The fallback runs only when no corner had marker 1; corner 4 is never looked at here.
    if (rect.LowX == 0) {
        for (int c = 1; c <= 3; ++c)
            if (extent.Corner(c).XMarker == 0)
                rect.LowX = c;
    }
    if (rect.LowY == 0) {
        for (int c = 1; c <= 3; ++c)
            if (extent.Corner(c).YMarker == 0)
                rect.LowY = c;
    }
    if (!rect.LowX || !rect.HighX || !rect.LowY || !rect.HighY)
        return rect;
    const int lowX = extent.Corner(rect.LowX).XPixel, highX = extent.Corner(rect.HighX).XPixel;
    const int lowY = extent.Corner(rect.LowY).YPixel, highY = extent.Corner(rect.HighY).YPixel;
    // For example, a low X pixel of 40 and a high X pixel of 30 give no rectangle, and Valid stays
    // false.
    if (highX < lowX || highY < lowY)
        return rect;
    rect.Left = lowX;
    rect.Top = lowY;
    // The high pixels are inclusive: 40 to 47 gives a width of 8.
    rect.Width = highX - lowX + 1;
    rect.Height = highY - lowY + 1;
    // For example, Tile 2 and lowY 10 give 2 x 256 + 10 = 522.
    rect.FirstRow = extent.Tile * kTileSize + lowY;
    rect.Valid = true;
    return rect;
}

ExtentImage BuildExtentImage(const LevelData& level, int k) {
    ExtentImage image;
    if (!level.TextureExtents.contains(k))
        return image;
    const TextureExtent& extent = level.TextureExtents(k);
    const ExtentRect rect = FindExtentRect(extent);
    const std::size_t pages = level.Tiles.size() / kTileBytes;
    if (!rect.Valid || extent.Tile >= pages)
        return image;
    image.Width = rect.Width;
    image.Height = rect.Height;
    image.Rgb.resize(std::size_t(rect.Width) * rect.Height * 3);
    // Tile counts from 0 here while TilePage counts from 1; the check against pages keeps Tile + 1
    // within the level.
    const uint8_t* page = level.TilePage(extent.Tile + 1);
    uint8_t* out = image.Rgb.data();
    for (int y = 0; y < rect.Height; ++y) {
        const uint8_t* row = page + std::size_t(rect.Top + y) * kTileSize + rect.Left;
        for (int x = 0; x < rect.Width; ++x) {
            const PaletteEntry& colour = level.Palette[row[x]];
            *out++ = ComponentToByte(colour.r);
            *out++ = ComponentToByte(colour.g);
            *out++ = ComponentToByte(colour.b);
        }
    }
    return image;
}

} // namespace dov
