#include "PaintStroke.h"

#include "LevelDocument.h"
#include "PageCommands.h"
#include "TileStore.h"

#include <cstring>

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
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(page + y * kTileSize + rect.left(), index, static_cast<std::size_t>(rect.width()));
    UploadTileRows(doc_.Level(), doc_.EditTiles(), page_, rect.top(), rect.height());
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
