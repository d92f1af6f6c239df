#pragma once
// Edits of the texture pages: pixels of one page, a page added, removed or put back.
#include "EditHistory.h"
#include "LevelData.h"

#include <QRect>
#include <cstdint>
#include <vector>

namespace dov {

class LevelDocument;

// New pixels for a rectangle of one page (a paint stroke, a replaced page). Keeps only the rectangle's
// bytes before and after, row by row.
class PagePixelsCommand : public LevelCommand {
  public:
    // before and after hold rect.width() x rect.height() bytes; page is 1-based.
    PagePixelsCommand(LevelDocument& doc, int page, QRect rect, std::vector<uint8_t> before,
                      std::vector<uint8_t> after, const QString& text);
    void redo() override { Write(after_); }
    void undo() override { Write(before_); }
    std::size_t StoredBytes() const override { return before_.size() + after_.size(); }
    QRect Rect() const { return rect_; }

  private:
    void Write(const std::vector<uint8_t>& bytes);

    LevelDocument& doc_;
    int page_;
    QRect rect_;
    std::vector<uint8_t> before_;
    std::vector<uint8_t> after_;
};

// The bytes of a page rectangle, row by row.
std::vector<uint8_t> CopyPageRect(const uint8_t* page, QRect rect);

// A page added after the last one (Add, Copy, Load New Tile).
class AddPageCommand : public LevelCommand {
  public:
    AddPageCommand(LevelDocument& doc, std::vector<uint8_t> page, const QString& text);
    void redo() override;
    void undo() override;
    std::size_t StoredBytes() const override { return page_.size(); }

  private:
    LevelDocument& doc_;
    std::vector<uint8_t> page_;
    int selectedBefore_ = 0;
    uint32_t countBefore_ = 0; // NumTiles as it was: a count of zero or below comes back as read
};

// Delete Current Tile: the page goes, the extents on it go and later ones are renumbered.
class DeletePageCommand : public LevelCommand {
  public:
    DeletePageCommand(LevelDocument& doc, int zeroBasedPage);
    void redo() override;
    void undo() override;
    std::size_t StoredBytes() const override;

  private:
    LevelDocument& doc_;
    int page_;
    std::vector<uint8_t> bytes_;
    Array1<TextureExtent> extents_;
    uint32_t numExtents_ = 0;
    int selectedBefore_ = 0;
    uint32_t countBefore_ = 0;
};

} // namespace dov
