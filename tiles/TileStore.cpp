#include "TileStore.h"

#include "BmpHeader.h"
#include "DriveRoot.h"
#include "LevelFile.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace dov {

namespace {

bool IsEightBit(HBITMAP bitmap, BITMAP& info) {
    return GetObjectA(bitmap, sizeof(BITMAP), &info) != 0 && info.bmBitsPixel == 8;
}

// A new context and bitmap of the template's format holding page bytes, with the store's colour table.
void MakeTileContext(TileStore& store, const uint8_t* page, HDC& dc, HBITMAP& bitmap) {
    dc = CreateMemoryDC(store.TemplateDC, bitmap);
    SetBitmapBits(bitmap, kTileBytes, page);
    SetDIBColorTable(dc, 0, 256, store.PaletteRGB.data());
}

// Adds page bytes after the last page, with its context and bitmap already made.
void AddPage(const uint8_t* page, HDC dc, HBITMAP bitmap) {
    LevelData& level = CurrentLevel();
    TileStore& store = Store();
    level.Tiles.insert(level.Tiles.end(), page, page + kTileBytes);
    // The count follows the pages (a count of zero or below meant none).
    level.NumTiles = static_cast<uint32_t>(level.Tiles.size() / kTileBytes);
    store.TileDCs.push_back(dc);
    store.TileBitmaps.push_back(bitmap);
}

} // namespace

TileStore& Store() {
    static TileStore store;
    return store;
}

void TileStore::Release() {
    for (int t = 1; t <= TileDCs.size(); ++t)
        DeleteMemoryDCAndBitmap(TileDCs(t), TileBitmaps.contains(t) ? TileBitmaps(t) : 0);
    DeleteMemoryDCAndBitmap(TemplateDC, TemplateBitmap);
    *this = TileStore{};
}

std::array<RGBQUAD, 256> MakePaletteRGB(const std::array<PaletteEntry, 256>& palette) {
    std::array<RGBQUAD, 256> table{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        table[i] = {ComponentToByte(palette[i].b), ComponentToByte(palette[i].g),
                    ComponentToByte(palette[i].r), 0};
    return table;
}

void BuildTileBitmaps(const LevelData& level, TileStore& out) {
    try {
        out.PaletteRGB = MakePaletteRGB(level.Palette);
        out.TemplateDC = LoadBitmapDC(TemplateBitmapPath(), out.TemplateBitmap);
        // Every tile takes the template's format, which has to be 8 bits per pixel.
        BITMAP info;
        if (!IsEightBit(out.TemplateBitmap, info))
            throw GdiError(kErrNoBitmap);
        const int pages = static_cast<int>(level.Tiles.size() / kTileBytes);
        out.TileDCs.reserve(pages);
        out.TileBitmaps.reserve(pages);
        for (int t = 1; t <= pages; ++t) {
            HDC dc = 0;
            HBITMAP bitmap = 0;
            MakeTileContext(out, level.TilePage(t), dc, bitmap);
            out.TileDCs.push_back(dc);
            out.TileBitmaps.push_back(bitmap);
        }
    } catch (...) {
        out.Release();
        throw;
    }
}

void ReplaceStore(TileStore&& built) {
    Store().Release();
    Store() = std::move(built);
}

void ApplyPaletteToTiles() {
    TileStore& store = Store();
    store.PaletteRGB = MakePaletteRGB(CurrentLevel().Palette);
    for (HDC dc : store.TileDCs)
        SetDIBColorTable(dc, 0, 256, store.PaletteRGB.data());
}

void UploadTile(int t) {
    const LevelData& level = CurrentLevel();
    SetBitmapBits(Store().TileBitmaps(t), kTileBytes, level.TilePage(t));
}

void AppendBlankTile() {
    std::vector<uint8_t> page(kTileBytes, 255);
    HDC dc = 0;
    HBITMAP bitmap = 0;
    MakeTileContext(Store(), page.data(), dc, bitmap);
    AddPage(page.data(), dc, bitmap);
}

void AppendTileCopy() {
    const int source = Store().SelectedTile + 1;
    if (!Store().TileBitmaps.contains(source))
        return;
    // The copy travels through the source bitmap, which always equals its page.
    std::vector<uint8_t> page(kTileBytes);
    GetBitmapBits(Store().TileBitmaps(source), kTileBytes, page.data());
    HDC dc = 0;
    HBITMAP bitmap = 0;
    MakeTileContext(Store(), page.data(), dc, bitmap);
    AddPage(page.data(), dc, bitmap);
}

QString AppendTileFromImageFile(const QString& path) {
    // A file that is no regular file, too large or cut short is refused with its reason before a bitmap
    // is made of it; a missing one fails as any bitmap that cannot be read.
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        if (FileResult read = ReadBitmapFile(path, bytes); !read)
            return FileAndReason(path, read);
    }
    HBITMAP bitmap = 0;
    const HDC dc = LoadBitmapDC(path, bitmap);
    BITMAP info;
    QString refusal;
    if (!IsEightBit(bitmap, info))
        refusal = "Must be an 8-bit bitmap";
    else if (info.bmWidth != kTileSize || info.bmHeight != kTileSize)
        refusal = "A tile bitmap must be 256 x 256 pixels";
    if (!refusal.isEmpty()) {
        DeleteMemoryDCAndBitmap(dc, bitmap);
        return refusal;
    }
    std::vector<uint8_t> page(kTileBytes);
    GetBitmapBits(bitmap, kTileBytes, page.data());
    // The file's colour table gives way to the level palette: the page keeps the file's indices.
    SetDIBColorTable(dc, 0, 256, Store().PaletteRGB.data());
    AddPage(page.data(), dc, bitmap);
    return {};
}

bool DeleteCurrentTile() {
    LevelData& level = CurrentLevel();
    TileStore& store = Store();
    const int pages = store.TileDCs.size();
    const int d = store.SelectedTile;
    if (pages <= 1 || d < 0 || d >= pages)
        return false;

    // Later pages move down one place, bytes and bitmaps alike.
    const std::size_t at = static_cast<std::size_t>(d) * kTileBytes;
    level.Tiles.erase(level.Tiles.begin() + static_cast<std::ptrdiff_t>(at),
                      level.Tiles.begin() + static_cast<std::ptrdiff_t>(at + kTileBytes));
    for (int t = d + 1; t <= pages - 1; ++t)
        UploadTile(t);
    DeleteMemoryDCAndBitmap(store.TileDCs(pages), store.TileBitmaps(pages));
    store.TileDCs.erase(pages);
    store.TileBitmaps.erase(pages);
    level.NumTiles -= 1;

    Array1<TextureExtent> kept;
    int removed = 0;
    for (TextureExtent extent : level.TextureExtents) {
        if (extent.Tile == d) {
            ++removed;
            continue;
        }
        if (extent.Tile > d)
            extent.Tile -= 1;
        kept.push_back(extent);
    }
    level.TextureExtents = std::move(kept);
    level.NumTextureExtents -= static_cast<uint32_t>(removed);
    store.SelectedTile = 0;
    return true;
}

} // namespace dov
