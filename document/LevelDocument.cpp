#include "LevelDocument.h"

#include "PaintStroke.h"

#include <QFileInfo>
#include <stdexcept>

namespace dov {

LevelDocument::LevelDocument(Gdi& gdi, QObject* parent) : QObject(parent), gdi_(gdi) {
    store_.Table = &gdi_;
    connect(&history_, &EditHistory::cleanChanged, this, &LevelDocument::TitleChanged);
    connect(&history_, &EditHistory::stepFinished, this, &LevelDocument::ChangeFinished);
}

LevelDocument::~LevelDocument() {
    if (stroke_)
        stroke_->Abandon();
    store_.Release();
}

void LevelDocument::Undo() {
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

void LevelDocument::ReplaceLevel(LevelData&& level, TileStore&& store, const QString& path) {
    // Windows draw the tiles through the document's table; handles of another table would be unknown.
    if (store.Table && store.Table != &gdi_)
        throw std::invalid_argument("the tile bitmaps were built in another handle table");
    // A stroke still open painted the old level: it is dropped with it.
    if (stroke_)
        stroke_->Abandon();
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
    emit ChangeFinished();
}

void LevelDocument::MarkSaved(const QString& path) {
    path_ = path;
    history_.setClean();
    emit TitleChanged();
}

} // namespace dov
