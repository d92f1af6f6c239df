/*
 * Owns the level and its edit history, and ties the history's clean and step signals to the
 * document's title and change signals. It also tracks the one paint stroke that may be open, so
 * that undo, redo and replacing the level can end or drop it first.
 */
#include "LevelDocument.h"

#include "PaintStroke.h"

#include <QFileInfo>

namespace dov {

LevelDocument::LevelDocument(QObject* parent) : QObject(parent) {
    connect(&history_, &EditHistory::cleanChanged, this, &LevelDocument::TitleChanged);
    connect(&history_, &EditHistory::stepFinished, this, &LevelDocument::ChangeFinished);
}

LevelDocument::~LevelDocument() {
    if (stroke_)
        stroke_->Abandon();
}

void LevelDocument::Undo() {
    // When the open stroke painted anything, finishing it pushes its command, so this undo takes
    // back that stroke.
    EndOpenStroke();
    history_.undo();
}

void LevelDocument::Redo() {
    EndOpenStroke();
    history_.redo();
}

void LevelDocument::EndOpenStroke() {
    if (stroke_)
        stroke_->Finish();
}

void LevelDocument::StrokeOpened(PaintStroke* stroke) {
    // One stroke at a time: an older one still open is ended as its button-up would.
    if (stroke_ && stroke_ != stroke)
        stroke_->Finish();
    stroke_ = stroke;
}

void LevelDocument::StrokeClosed(PaintStroke* stroke) {
    if (stroke_ == stroke)
        stroke_ = nullptr;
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

void LevelDocument::ReplaceLevel(LevelData&& level, const QString& path) {
    // A stroke still open painted the old level: it is dropped with it.
    if (stroke_)
        stroke_->Abandon();
    // The history is cleared before the new level arrives, so no step made on the old level can be
    // undone onto it.
    history_.clear();
    level_ = std::move(level);
    selectedTile_ = 0;
    colours_ = PaintColours{};
    path_ = path;
    loaded_ = true;
    // LevelReplaced goes out before ChangeFinished, keeping the promised order: what changed
    // first, then the one update.
    emit LevelReplaced();
    emit ColoursChanged();
    emit TitleChanged();
    emit ChangeFinished();
}

void LevelDocument::MarkSaved(const QString& path) {
    path_ = path;
    history_.setClean();
    emit TitleChanged();
}

} // namespace dov
