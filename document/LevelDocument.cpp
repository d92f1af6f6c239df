#include "LevelDocument.h"

#include <QFileInfo>

namespace dov {

LevelDocument::LevelDocument(QObject* parent) : QObject(parent) {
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
    history_.clear();
    level_ = std::move(level);
    store_.Release();
    store_ = std::move(store);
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
