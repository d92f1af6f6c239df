/*
 * Finds the page rectangle a texture extent spans, and checks pages against the level's tile
 * bytes. The corner numbers are copied before any check, so they are kept even when the record
 * stays invalid with its sizes and page at 0.
 */
#include "ExtentBounds.h"

#include "ExtentImage.h"
#include "LevelDocument.h"

namespace dov {

int ExtentCount(const LevelDocument& doc) {
    return doc.Level().TextureExtents.size();
}

bool PageAvailable(const LevelDocument& doc, int page) {
    // Only whole pages count: bytes for two and a half pages give 2.
    const std::size_t pages = doc.Level().Tiles.size() / kTileBytes;
    return page >= 1 && static_cast<std::size_t>(page) <= pages;
}

ExtentBoundsRecord FindExtentBounds(const LevelDocument& doc, int n) {
    ExtentBoundsRecord bounds;
    const LevelData& level = doc.Level();
    if (!level.TextureExtents.contains(n))
        return bounds;
    const TextureExtent& extent = level.TextureExtents(n);
    // The corner rule is the one the 3D view's extent images use.
    const ExtentRect rect = FindExtentRect(extent);
    bounds.LowX = static_cast<int16_t>(rect.LowX);
    bounds.HighX = static_cast<int16_t>(rect.HighX);
    bounds.LowY = static_cast<int16_t>(rect.LowY);
    bounds.HighY = static_cast<int16_t>(rect.HighY);
    // Tile is 0-based and pages are 1-based, so tile 0 lies on page 1.
    const int page = extent.Tile + 1;
    if (!rect.Valid || !PageAvailable(doc, page))
        return bounds;
    bounds.Left = static_cast<int16_t>(rect.Left);
    bounds.Top = static_cast<int16_t>(rect.Top);
    bounds.Width = static_cast<int16_t>(rect.Width);
    bounds.Height = static_cast<int16_t>(rect.Height);
    bounds.Page = page;
    return bounds;
}

} // namespace dov
