// Fuzz target: reading a new tile from a bitmap file (Load New Tile) on arbitrary file contents. A file
// is either refused with the store and level unchanged, or becomes the last tile, whose bitmap then
// equals its page bytes.
#include "DriveRoot.h"
#include "Gdi.h"
#include "LevelFile.h"
#include "TileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace {

struct Setup {
    QTemporaryDir drive;
    QString path;
    Setup() {
        dov::SetDriveRoot(drive.path());
        dov::EnsureDriveRoot();
        path = drive.filePath("tile.bmp");
        dov::LevelData& level = dov::CurrentLevel();
        level.NumTiles = 1;
        level.Tiles.assign(dov::kTileBytes, 7);
        dov::TileStore built;
        dov::BuildTileBitmaps(level, built);
        dov::ReplaceStore(std::move(built));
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
    dov::LevelData& level = dov::CurrentLevel();
    try {
        const QString refusal = dov::AppendTileFromImageFile(setup.path);
        if (!refusal.isEmpty()) {
            if (level.NumTiles != 1 || dov::Store().TileDCs.size() != 1)
                std::abort();
            return 0;
        }
    } catch (const dov::GdiError&) {
        // An unreadable file: nothing may have changed.
        if (level.NumTiles != 1 || dov::Store().TileDCs.size() != 1)
            std::abort();
        return 0;
    }
    if (level.NumTiles != 2 || dov::Store().TileBitmaps.size() != 2)
        std::abort();
    std::vector<uint8_t> bits(dov::kTileBytes);
    dov::GetBitmapBits(dov::Store().TileBitmaps(2), dov::kTileBytes, bits.data());
    if (std::memcmp(bits.data(), level.TilePage(2), dov::kTileBytes) != 0)
        std::abort();
    dov::Store().SelectedTile = 1;
    if (!dov::DeleteCurrentTile() || level.NumTiles != 1)
        std::abort();
    return 0;
}
