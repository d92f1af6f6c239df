#pragma once
// A paint stroke in progress on one page: pixels go into the page at once, and every view hears of them
// (PagePixelsChanged), so that the picture and the 3D view show them while the button is down; at the
// end one command keeps the bytes of the touched rectangle before and after. The document knows the open
// stroke, so that an undo, a redo or a load ends it first.
#include <QRect>
#include <cstdint>
#include <vector>

namespace dov {

class LevelDocument;

class PaintStroke {
  public:
    // Starts a stroke on page (1-based); a page the level does not have takes no paint.
    PaintStroke(LevelDocument& doc, int page);
    // Closes the stroke without a command: whoever holds a stroke finishes it first.
    ~PaintStroke();
    PaintStroke(const PaintStroke&) = delete;
    PaintStroke& operator=(const PaintStroke&) = delete;

    int Page() const { return page_; }
    // Paints palette index into the pixels of rect (page pixels) that lie on the page.
    void Fill(QRect rect, uint8_t index);
    // The rectangle of every pixel painted so far; empty before the first.
    QRect Touched() const { return touched_; }
    // Ends the stroke: one undoable command when any pixel was painted. An ended stroke takes no more
    // paint (Page() is 0).
    void Finish();
    // Ends the stroke without a command: the level it painted is going away.
    void Abandon();

  private:
    LevelDocument& doc_;
    int page_;
    std::vector<uint8_t> before_; // the page as it was when the stroke began
    QRect touched_;
};

} // namespace dov
