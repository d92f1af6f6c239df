/*
 * Paints straight into a page while keeping a copy of the whole page as it was, and grows a
 * bounding rectangle of what it painted. Finish turns that rectangle's before and after bytes into
 * one PagePixelsCommand. Abandon unregisters the stroke from the document without a command.
 */
#include "PaintStroke.h"

#include "LevelDocument.h"
#include "PageCommands.h"

#include <cstring>

namespace dov {

PaintStroke::PaintStroke(LevelDocument& doc, int page) : doc_(doc), page_(page) {
    const LevelData& level = doc.Level();
    if (page < 1 || static_cast<std::size_t>(page) > level.Tiles.size() / kTileBytes) {
        // Page 0 marks a dead stroke: it is never registered, and Fill ignores it.
        page_ = 0;
        return;
    }
    const uint8_t* bytes = level.TilePage(page);
    before_.assign(bytes, bytes + kTileBytes);
    doc_.StrokeOpened(this);
}

PaintStroke::~PaintStroke() {
    Abandon();
}

void PaintStroke::Abandon() {
    doc_.StrokeClosed(this);
    page_ = 0;
    before_.clear();
    touched_ = QRect();
}

void PaintStroke::Fill(QRect rect, uint8_t index) {
    if (page_ == 0)
        return;
    rect &= QRect(0, 0, kTileSize, kTileSize);
    if (rect.isEmpty())
        return;
    uint8_t* page = doc_.EditLevel().TilePage(page_);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(page + y * kTileSize + rect.left(), index, static_cast<std::size_t>(rect.width()));
    // touched_ is a bounding rectangle, so it can cover pixels that were never painted; their
    // bytes are equal before and after.
    touched_ |= rect;
    emit doc_.PagePixelsChanged(page_, rect);
}

void PaintStroke::Finish() {
    const int page = page_;
    const QRect rect = touched_;
    std::vector<uint8_t> before;
    std::vector<uint8_t> after;
    if (page != 0 && !rect.isEmpty()) {
        after = CopyPageRect(doc_.Level().TilePage(page), rect);
        before = CopyPageRect(before_.data(), rect);
    }
    // The stroke is closed before its command runs: the command's signals find no stroke open.
    Abandon();
    // Equal bytes mean nothing visible changed, as when a pixel is repainted in its own colour. A
    // stroke with no paint at all leaves both vectors empty.
    if (before == after)
        return;
    doc_.Push(new PagePixelsCommand(doc_, page, rect, std::move(before), std::move(after),
                                    QStringLiteral("Paint Stroke")));
}

} // namespace dov
