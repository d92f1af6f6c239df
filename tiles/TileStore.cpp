#include "TileStore.h"

#include "PictureFile.h"
#include "TemplateBitmap.h"
#include "TilePageImport.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace dov {

namespace {

bool IsEightBit(Gdi& gdi, HBITMAP bitmap, BITMAP& info) {
    return gdi.GetObjectA(bitmap, sizeof(BITMAP), &info) != 0 && info.bmBitsPixel == 8;
}

// A new context and bitmap of the template's format holding page bytes, with the store's colour table.
void MakeTileContext(TileStore& store, const uint8_t* page, HDC& dc, HBITMAP& bitmap) {
    Gdi& gdi = *store.Table;
    dc = CreateMemoryDC(gdi, store.TemplateDC, bitmap);
    gdi.SetBitmapBits(bitmap, kTileBytes, page);
    gdi.SetDIBColorTable(dc, 0, 256, store.PaletteRGB.data());
}

} // namespace

void TileStore::Release() {
    Gdi* table = Table;
    if (table) {
        for (int t = 1; t <= TileDCs.size(); ++t)
            DeleteMemoryDCAndBitmap(*table, TileDCs(t), TileBitmaps.contains(t) ? TileBitmaps(t) : 0);
        DeleteMemoryDCAndBitmap(*table, TemplateDC, TemplateBitmap);
    }
    *this = TileStore{};
    Table = table;
}

std::array<RGBQUAD, 256> MakePaletteRGB(const std::array<PaletteEntry, 256>& palette) {
    std::array<RGBQUAD, 256> table{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const QRgb rgb = EntryRgb(palette[i]);
        table[i] = {static_cast<uint8_t>(qBlue(rgb)), static_cast<uint8_t>(qGreen(rgb)),
                    static_cast<uint8_t>(qRed(rgb)), 0};
    }
    return table;
}

void BuildTileBitmaps(const LevelData& level, Gdi& gdi, const QString& templatePath, TileStore& out) {
    out.Table = &gdi;
    try {
        out.PaletteRGB = MakePaletteRGB(level.Palette);
        out.TemplateDC = templatePath.isEmpty() ? LoadBitmapDC(gdi, TemplateBitmapFile(), out.TemplateBitmap)
                                                : LoadBitmapDC(gdi, templatePath, out.TemplateBitmap);
        // Every tile takes the template's format, which has to be 8 bits per pixel.
        BITMAP info;
        if (!IsEightBit(gdi, out.TemplateBitmap, info))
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

void ApplyPaletteToTiles(const LevelData& level, TileStore& store) {
    store.PaletteRGB = MakePaletteRGB(level.Palette);
    for (HDC dc : store.TileDCs)
        store.Table->SetDIBColorTable(dc, 0, 256, store.PaletteRGB.data());
}

void UploadTile(const LevelData& level, TileStore& store, int t) {
    store.Table->SetBitmapBits(store.TileBitmaps(t), kTileBytes, level.TilePage(t));
}

void UploadTileRows(const LevelData& level, TileStore& store, int t, int firstRow, int rows) {
    firstRow = std::clamp(firstRow, 0, kTileSize);
    rows = std::clamp(rows, 0, kTileSize - firstRow);
    store.Table->SetBitmapRows(store.TileBitmaps(t), firstRow, rows * kTileSize,
                               level.TilePage(t) + firstRow * kTileSize);
}

void ResizePages(TileStore& store, int pages) {
    pages = std::max(pages, 0);
    while (store.TileDCs.size() > pages) {
        const int last = store.TileDCs.size();
        DeleteMemoryDCAndBitmap(*store.Table, store.TileDCs(last), store.TileBitmaps(last));
        store.TileDCs.erase(last);
        store.TileBitmaps.erase(last);
    }
    const std::vector<uint8_t> blank(kTileBytes, 0);
    while (store.TileDCs.size() < pages) {
        HDC dc = 0;
        HBITMAP bitmap = 0;
        MakeTileContext(store, blank.data(), dc, bitmap);
        store.TileDCs.push_back(dc);
        store.TileBitmaps.push_back(bitmap);
    }
}

FileResult ReadPageFromImageFile(const QString& path, const std::array<PaletteEntry, 256>& palette,
                                 std::vector<uint8_t>& page, const uint8_t* current, PageImport* report) {
    // A missing file, or one that is no picture at all, fails as any bitmap that cannot be read; one that
    // is no regular file, too large, cut short or not 256 x 256 is refused with its reason (the same words
    // as lvxtool's) before any pixel of it is decoded.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        throw GdiError(kErrNoBitmap);
    const Picture picture = ReadPicture(path, TilePicture());
    if (picture.NotAPicture)
        throw GdiError(kErrNoBitmap);
    if (!picture)
        return picture.Result;
    // The one mapping of pictures to the palette, as lvxtool's: index for index when the picture's colour
    // table is the level palette, through the colours otherwise, keeping the page's indices that match.
    PageImport imported = ImageToPage(picture.Image, palette, current);
    if (!imported.Result)
        return imported.Result;
    page = std::move(imported.Page);
    if (report)
        *report = std::move(imported);
    return {};
}

} // namespace dov
