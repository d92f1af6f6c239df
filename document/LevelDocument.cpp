#include "LevelDocument.h"

#include <QFileInfo>
#include <stdexcept>

namespace dov {

LevelDocument::LevelDocument(Gdi& gdi, QObject* parent) : QObject(parent), gdi_(gdi) {
    store_.Table = &gdi_;
    connect(&history_, &EditHistory::cleanChanged, this, &LevelDocument::TitleChanged);
}

LevelDocument::~LevelDocument() {
    store_.Release();
}

void LevelDocument::SetLeftColour(int colour) {
    if (colours_.LeftColour == colour)
        return;
    colours_.LeftColour = colour;
    emit ColoursChanged();
}

void LevelDocument::SetRightColour(int colour) {
    if (colours_.RightColour == colour)
        return;
    colours_.RightColour = colour;
    emit ColoursChanged();
}

QString LevelDocument::DisplayName() const {
    return path_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path_).fileName();
}

void LevelDocument::ReplaceLevel(LevelData&& level, TileStore&& store, const QString& path) {
    // Windows draw the tiles through the document's table; handles of another table would be unknown.
    if (store.Table && store.Table != &gdi_)
        throw std::invalid_argument("the tile bitmaps were built in another handle table");
    history_.clear();
    level_ = std::move(level);
    store_.Release();
    store_ = std::move(store);
    store_.Table = &gdi_;
    colours_ = PaintColours{};
    path_ = path;
    loaded_ = true;
    emit LevelReplaced();
    emit ColoursChanged();
    emit TitleChanged();
}

void LevelDocument::MarkSaved(const QString& path) {
    path_ = path;
    history_.setClean();
    emit TitleChanged();
}

} // namespace dov
