/*
 * Implements the page edits on the flat Tiles byte array, which holds pages of kTileBytes back to
 * back. PagePixelsCommand copies a rectangle's rows into and out of one page, and AddPageCommand
 * appends a page and cuts it off again. DeletePageCommand snapshots the page bytes, every extent
 * and both counts, so that its undo puts all of them back.
 */
#include "PageCommands.h"

#include "LevelDocument.h"

#include <cstring>

namespace dov {

namespace {

int Pages(const LevelData& level) {
    // Integer division: trailing bytes short of a whole page count as no page.
    return static_cast<int>(level.Tiles.size() / kTileBytes);
}

// The count follows the pages once they change (a count of zero or below meant none); the commands put
// a count back as it was when they are undone.
void CountPages(LevelData& level) {
    level.NumTiles = static_cast<uint32_t>(Pages(level));
}

std::ptrdiff_t PageOffset(int zeroBased) {
    // Widening before the multiply keeps large page numbers from overflowing int.
    return static_cast<std::ptrdiff_t>(zeroBased) * kTileBytes;
}

// Puts a page in at place d (0-based), later pages moving up one place.
void InsertPage(LevelData& level, int d, const uint8_t* page) {
    level.Tiles.insert(level.Tiles.begin() + PageOffset(d), page, page + kTileBytes);
    CountPages(level);
}

// Removes page d + 1 (0-based d), moves later pages down and renumbers the texture extents: extents on
// the removed page go, extents on later pages follow their page. Refused (false) for the only page.
bool DeletePage(LevelData& level, int d) {
    const int pages = Pages(level);
    if (pages <= 1 || d < 0 || d >= pages)
        return false;
    level.Tiles.erase(level.Tiles.begin() + PageOffset(d), level.Tiles.begin() + PageOffset(d + 1));
    CountPages(level);

    Array1<TextureExtent> kept;
    int removed = 0;
    for (TextureExtent extent : level.TextureExtents) {
        // Extent Tile numbers are 0-based like d. Deleting d = 2 of five pages drops extents on
        // Tile 2, moves Tiles 3 and 4 to 2 and 3, and keeps Tiles 0 and 1.
        if (extent.Tile == d) {
            ++removed;
            continue;
        }
        if (extent.Tile > d)
            extent.Tile -= 1;
        kept.push_back(extent);
    }
    level.TextureExtents = std::move(kept);
    // The count drops by the number removed rather than being set to the new size.
    level.NumTextureExtents -= static_cast<uint32_t>(removed);
    return true;
}

} // namespace

std::vector<uint8_t> CopyPageRect(const uint8_t* page, QRect rect) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(rect.width()) *
                               static_cast<std::size_t>(rect.height()));
    // Rows are packed with no gap: rect (2, 3, 4, 2) gives 8 bytes, with row 0 taken from page
    // offset 3 * kTileSize + 2. The rect must lie on the page, because nothing here clips it.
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
    // A page that is gone is skipped, with no signal.
    if (page_ < 1 || page_ > Pages(level))
        return;
    uint8_t* page = level.TilePage(page_);
    for (int y = 0; y < rect_.height(); ++y)
        std::memcpy(page + static_cast<std::size_t>(rect_.top() + y) * kTileSize + rect_.left(),
                    bytes.data() + static_cast<std::size_t>(y) * rect_.width(),
                    static_cast<std::size_t>(rect_.width()));
    emit doc_.PagePixelsChanged(page_, rect_);
}

AddPageCommand::AddPageCommand(LevelDocument& doc, std::vector<uint8_t> page, const QString& text)
    : LevelCommand(text), doc_(doc), page_(std::move(page)) {}

void AddPageCommand::redo() {
    // The selection and the count are read at each redo, so undo restores the values this redo
    // saw.
    selectedBefore_ = doc_.SelectedTile();
    countBefore_ = doc_.Level().NumTiles;
    LevelData& level = doc_.EditLevel();
    InsertPage(level, Pages(level), page_.data());
    emit doc_.PagesChanged();
}

void AddPageCommand::undo() {
    LevelData& level = doc_.EditLevel();
    if (Pages(level) >= 1)
        level.Tiles.resize(level.Tiles.size() - kTileBytes);
    level.NumTiles = countBefore_;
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
    // The whole extent list is copied because DeletePage both drops and renumbers extents, and
    // undo must restore both.
    extents_ = level.TextureExtents;
    numExtents_ = level.NumTextureExtents;
    countBefore_ = level.NumTiles;
    // page_ is 0-based while TilePage takes 1-based numbers, hence the + 1.
    const uint8_t* page = level.TilePage(page_ + 1);
    bytes_.assign(page, page + kTileBytes);
    if (!DeletePage(level, page_))
        return;
    doc_.SetSelectedTile(0);
    emit doc_.PagesChanged();
    emit doc_.ExtentListChanged();
}

void DeletePageCommand::undo() {
    LevelData& level = doc_.EditLevel();
    InsertPage(level, page_, bytes_.data());
    // InsertPage recounts the pages, so the saved count is written after it.
    level.NumTiles = countBefore_;
    level.TextureExtents = extents_;
    level.NumTextureExtents = numExtents_;
    doc_.SetSelectedTile(selectedBefore_);
    emit doc_.PagesChanged();
    emit doc_.ExtentListChanged();
}

} // namespace dov
