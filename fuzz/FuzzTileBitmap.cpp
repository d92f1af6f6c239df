// Fuzz target: reading a new tile from a bitmap file (Load New Tile) on arbitrary file contents. A file
// is either refused, or its page becomes the last tile, whose new bitmap then equals the page bytes.
#include "PlatformServices.h"
#include "TileStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

namespace {

struct Setup {
    QTemporaryDir drive;
    dov::PlatformServices services{drive.path()};
    QString path;
    dov::LevelData level;
    dov::TileStore store;
    Setup() {
        services.Drive().EnsureDriveRoot();
        path = drive.filePath("tile.bmp");
        level.NumTiles = 1;
        level.Tiles.assign(dov::kTileBytes, 7);
        dov::BuildTileBitmaps(level, services.Graphics(), services.Drive().TemplateBitmapPath(), store);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    {
        QFile file(setup.path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    dov::LevelData& level = setup.level;
    dov::TileStore& store = setup.store;
    std::vector<uint8_t> page;
    try {
        if (!dov::ReadPageFromImageFile(setup.path, level.Palette, page))
            return 0;
    } catch (const dov::GdiError&) {
        // An unreadable file is refused.
        return 0;
    }
    if (page.size() != static_cast<std::size_t>(dov::kTileBytes))
        std::abort();
    level.Tiles.insert(level.Tiles.end(), page.begin(), page.end());
    dov::ResizePages(store, 2);
    dov::UploadTile(level, store, 2);
    if (store.TileBitmaps.size() != 2)
        std::abort();
    std::vector<uint8_t> bits(dov::kTileBytes);
    setup.services.Graphics().GetBitmapBits(store.TileBitmaps(2), dov::kTileBytes, bits.data());
    if (std::memcmp(bits.data(), level.TilePage(2), dov::kTileBytes) != 0 ||
        std::memcmp(bits.data(), page.data(), dov::kTileBytes) != 0)
        std::abort();
    dov::ResizePages(store, 1);
    level.Tiles.resize(dov::kTileBytes);
    if (store.TileBitmaps.size() != 1)
        std::abort();
    return 0;
}
