/*
 * Keeps the document's level checked: each finished change reruns CheckLevel, stores the list and
 * its counts, then emits Changed; two free functions turn a count and a place into words.
 */
#include "LevelProblems.h"

#include "LevelDocument.h"

namespace dov {

LevelProblems::LevelProblems(const LevelDocument& doc, QObject* parent) : QObject(parent), doc_(doc) {
    // Once per finished change of the level (a command, an undo, a redo, a load), the level is checked again.
    connect(&doc, &LevelDocument::ChangeFinished, this, [this] { Recheck(); });
}

void LevelProblems::Recheck() {
    // Before any load there is no level to check, so the list is emptied instead.
    problems_ = doc_.IsLoaded() ? CheckLevel(doc_.Level()) : std::vector<Problem>{};
    count_ = CountProblems(problems_);
    emit Changed();
}

QString ProblemCountText(const ProblemCount& count) {
    if (count.Errors == 0 && count.Warnings == 0)
        return "No problems";
    // Each word agrees with its own number: 0 errors and 1 warning give "0 errors, 1 warning".
    return QString("%1 %2, %3 %4")
        .arg(count.Errors)
        .arg(count.Errors == 1 ? "error" : "errors")
        .arg(count.Warnings)
        .arg(count.Warnings == 1 ? "warning" : "warnings");
}

QString ProblemPlaceText(const ProblemPlace& p) {
    // Fields of zero count as absent, and the first present one wins, so a room place ignores
    // Extent, Anim, MeshPointer and Tile.
    if (p.Room > 0) {
        QString text = QString("Room %1").arg(p.Room);
        if (p.Face > 0)
            text += QString(", %1 %2").arg(p.Quad ? "quad" : "triangle").arg(p.FaceIndex);
        if (p.Sprite > 0)
            text += QString(", sprite %1").arg(p.Sprite);
        return text;
    }
    if (p.Extent > 0)
        return QString("Texture extent %1").arg(p.Extent);
    if (p.Anim > 0)
        return QString("Animation %1, frame %2").arg(p.Anim).arg(p.AnimFrame);
    if (p.MeshPointer > 0)
        return QString("Mesh pointer %1").arg(p.MeshPointer);
    if (p.Tile > 0)
        return QString("Tile %1").arg(p.Tile);
    return "Level";
}

} // namespace dov
