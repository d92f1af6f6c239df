#include "PageBitmaps.h"

#include "LevelDocument.h"

#include <stdexcept>

namespace dov {

PageBitmaps::PageBitmaps(const LevelDocument& doc, Gdi& gdi, const QString& templatePath, QObject* parent)
    : QObject(parent), doc_(doc), gdi_(gdi), templatePath_(templatePath) {
    store_.Table = &gdi_;
    connect(&doc, &LevelDocument::PagePixelsChanged, this, &PageBitmaps::OnPagePixels);
    connect(&doc, &LevelDocument::PagesChanged, this, &PageBitmaps::OnPages);
    connect(&doc, &LevelDocument::PaletteChanged, this, &PageBitmaps::OnPalette);
    connect(&doc, &LevelDocument::LevelReplaced, this, &PageBitmaps::OnLevelReplaced);
    connect(&doc, &LevelDocument::ChangeFinished, this, &PageBitmaps::OnChangeFinished);
}

PageBitmaps::~PageBitmaps() {
    Release();
}

HDC PageBitmaps::PageDC(int page) const {
    return store_.TileDCs.contains(page) ? store_.TileDCs(page) : 0;
}

void PageBitmaps::Adopt(TileStore&& built, const QString& templatePath) {
    if (built.Table && built.Table != &gdi_)
        throw std::invalid_argument("the tile bitmaps were built in another handle table");
    adopted_.Release();
    adopted_ = std::move(built);
    adopted_.Table = &gdi_;
    hasAdopted_ = true;
    templatePath_ = templatePath;
}

void PageBitmaps::Rebuild() {
    store_.Release();
    BuildTileBitmaps(doc_.Level(), gdi_, templatePath_, store_);
    stale_ = false;
    failure_ = 0;
}

void PageBitmaps::Release() {
    // Released bitmaps follow the document no more: nothing is built again after the end.
    disconnect(&doc_, nullptr, this, nullptr);
    store_.Release();
    adopted_.Release();
    hasAdopted_ = false;
}

template <typename Update> void PageBitmaps::Follow(Update update) {
    if (stale_)
        return;
    try {
        update();
    } catch (const GdiError&) {
        store_.Release();
        stale_ = true;
    }
}

void PageBitmaps::OnPagePixels(int page, QRect rect) {
    Follow([&] {
        const LevelData& level = doc_.Level();
        if (store_.TileBitmaps.contains(page) &&
            static_cast<std::size_t>(page) <= level.Tiles.size() / kTileBytes)
            UploadTileRows(level, store_, page, rect.top(), rect.height());
    });
}

void PageBitmaps::OnPages() {
    Follow([&] {
        const LevelData& level = doc_.Level();
        if (!store_.TemplateDC) {
            stale_ = true;
            return;
        }
        const int pages = static_cast<int>(level.Tiles.size() / kTileBytes);
        // The bitmaps of the pages that remain keep their places; the level's pages are written into them
        // in order, however they moved, and the bitmaps past the last page go.
        ResizePages(store_, pages);
        for (int t = 1; t <= pages; ++t)
            UploadTile(level, store_, t);
    });
}

void PageBitmaps::OnPalette() {
    Follow([&] { ApplyPaletteToTiles(doc_.Level(), store_); });
}

void PageBitmaps::OnLevelReplaced() {
    store_.Release();
    if (hasAdopted_) {
        store_ = std::move(adopted_);
        adopted_ = TileStore{};
        adopted_.Table = &gdi_;
        hasAdopted_ = false;
        stale_ = false;
        failure_ = 0;
        return;
    }
    // Windows that follow the new level draw from its bitmaps at once; a failure is tried again, and
    // reported, at the end of the load's change.
    try {
        Rebuild();
    } catch (const GdiError&) {
        store_.Release();
        stale_ = true;
    }
}

void PageBitmaps::OnChangeFinished() {
    if (!stale_) {
        failure_ = 0;
        return;
    }
    try {
        Rebuild();
    } catch (const GdiError& error) {
        stale_ = true;
        failure_ = error.Number;
        emit Failed(error.Number);
    }
}

} // namespace dov
