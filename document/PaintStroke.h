#pragma once
// A paint stroke in progress on one page: pixels go into the page and its bitmap at once, so that the
// painting window shows them while the button is down; at the end one command keeps the bytes of the
// touched rectangle before and after.
#include <QRect>
#include <cstdint>
#include <vector>

namespace dov {

class LevelDocument;

class PaintStroke {
  public:
    // Starts a stroke on page (1-based); a page the level does not have takes no paint.
    PaintStroke(LevelDocument& doc, int page);

    int Page() const { return page_; }
    // Paints palette index into the pixels of rect (page pixels) that lie on the page.
    void Fill(QRect rect, uint8_t index);
    // The rectangle of every pixel painted so far; empty before the first.
    QRect Touched() const { return touched_; }
    // Ends the stroke: one undoable command when any pixel was painted.
    void Finish();

  private:
    LevelDocument& doc_;
    int page_;
    std::vector<uint8_t> before_; // the page as it was when the stroke began
    QRect touched_;
};

} // namespace dov
