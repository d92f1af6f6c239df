#include "PaintStroke.h"

#include "Gdi.h"
#include "LevelDocument.h"
#include "PageCommands.h"

namespace dov {

PaintStroke::PaintStroke(LevelDocument& doc, int page) : doc_(doc), page_(page) {
    const LevelData& level = doc.Level();
    if (page < 1 || static_cast<std::size_t>(page) > level.Tiles.size() / kTileBytes ||
        !doc.Tiles().TileDCs.contains(page)) {
        page_ = 0;
        return;
    }
    const uint8_t* bytes = level.TilePage(page);
    before_.assign(bytes, bytes + kTileBytes);
}

void PaintStroke::Fill(QRect rect, uint8_t index) {
    if (page_ == 0)
        return;
    rect &= QRect(0, 0, kTileSize, kTileSize);
    if (rect.isEmpty())
        return;
    uint8_t* page = doc_.EditLevel().TilePage(page_);
    const HDC dc = doc_.Tiles().TileDCs(page_);
    Gdi& gdi = doc_.Graphics();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            page[y * kTileSize + x] = index;
            gdi.SetPixelIndex(dc, x, y, index);
        }
    }
    touched_ |= rect;
}

void PaintStroke::Finish() {
    if (page_ == 0 || touched_.isEmpty())
        return;
    std::vector<uint8_t> after = CopyPageRect(doc_.Level().TilePage(page_), touched_);
    std::vector<uint8_t> before = CopyPageRect(before_.data(), touched_);
    before_.clear();
    const QRect rect = touched_;
    touched_ = QRect();
    if (before == after)
        return;
    doc_.Push(new PagePixelsCommand(doc_, page_, rect, std::move(before), std::move(after),
                                    QStringLiteral("Paint Stroke")));
}

} // namespace dov
