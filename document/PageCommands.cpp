#include "PageCommands.h"

#include "LevelDocument.h"

#include <cstring>

namespace dov {

std::vector<uint8_t> CopyPageRect(const uint8_t* page, QRect rect) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(rect.width()) *
                               static_cast<std::size_t>(rect.height()));
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(bytes.data() + static_cast<std::size_t>(y) * rect.width(),
                    page + static_cast<std::size_t>(rect.top() + y) * kTileSize + rect.left(),
                    static_cast<std::size_t>(rect.width()));
    return bytes;
}

PagePixelsCommand::PagePixelsCommand(LevelDocument& doc, int page, QRect rect, std::vector<uint8_t> before,
                                     std::vector<uint8_t> after, const QString& text)
    : LevelCommand(text), doc_(doc), page_(page), rect_(rect), before_(std::move(before)),
      after_(std::move(after)) {}

void PagePixelsCommand::Write(const std::vector<uint8_t>& bytes) {
    LevelData& level = doc_.EditLevel();
    if (page_ < 1 || static_cast<std::size_t>(page_) > level.Tiles.size() / kTileBytes)
        return;
    uint8_t* page = level.TilePage(page_);
    for (int y = 0; y < rect_.height(); ++y)
        std::memcpy(page + static_cast<std::size_t>(rect_.top() + y) * kTileSize + rect_.left(),
                    bytes.data() + static_cast<std::size_t>(y) * rect_.width(),
                    static_cast<std::size_t>(rect_.width()));
    if (doc_.Tiles().TileBitmaps.contains(page_))
        UploadTileRows(level, doc_.EditTiles(), page_, rect_.top(), rect_.height());
    emit doc_.PagePixelsChanged(page_, rect_);
}

AddPageCommand::AddPageCommand(LevelDocument& doc, std::vector<uint8_t> page, const QString& text)
    : LevelCommand(text), doc_(doc), page_(std::move(page)) {}

void AddPageCommand::redo() {
    selectedBefore_ = doc_.SelectedTile();
    countBefore_ = doc_.Level().NumTiles;
    AppendPage(doc_.EditLevel(), doc_.EditTiles(), page_.data());
    emit doc_.PagesChanged();
}

void AddPageCommand::undo() {
    RemoveLastPage(doc_.EditLevel(), doc_.EditTiles());
    doc_.EditLevel().NumTiles = countBefore_;
    doc_.SetSelectedTile(selectedBefore_);
    emit doc_.PagesChanged();
}

DeletePageCommand::DeletePageCommand(LevelDocument& doc, int zeroBasedPage)
    : LevelCommand(QStringLiteral("Delete Tile")), doc_(doc), page_(zeroBasedPage) {}

std::size_t DeletePageCommand::StoredBytes() const {
    return bytes_.size() + static_cast<std::size_t>(extents_.size()) * sizeof(TextureExtent);
}

void DeletePageCommand::redo() {
    LevelData& level = doc_.EditLevel();
    selectedBefore_ = doc_.SelectedTile();
    extents_ = level.TextureExtents;
    numExtents_ = level.NumTextureExtents;
    countBefore_ = level.NumTiles;
    const uint8_t* page = level.TilePage(page_ + 1);
    bytes_.assign(page, page + kTileBytes);
    if (!DeletePage(level, doc_.EditTiles(), page_))
        return;
    doc_.SetSelectedTile(0);
    emit doc_.PagesChanged();
    emit doc_.ExtentListChanged();
}

void DeletePageCommand::undo() {
    LevelData& level = doc_.EditLevel();
    InsertPage(level, doc_.EditTiles(), page_, bytes_.data());
    level.NumTiles = countBefore_;
    level.TextureExtents = extents_;
    level.NumTextureExtents = numExtents_;
    doc_.SetSelectedTile(selectedBefore_);
    emit doc_.PagesChanged();
    emit doc_.ExtentListChanged();
}

} // namespace dov
