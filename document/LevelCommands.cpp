/*
 * Implements value-swap commands for the palette, one texture extent, the extent list and one
 * room's flags. Each constructor snapshots the current value from the document, and redo and undo
 * write the after or before value back through EditLevel and emit the matching signal.
 * ExtentCommand also merges consecutive edits of the same extent and merge key into one history
 * step.
 */
#include "LevelCommands.h"

#include "LevelDocument.h"

namespace dov {

namespace {
// Command ids for merging: extent edits carry their merge key above this base.
constexpr int kExtentMergeBase = 1000;
} // namespace

PaletteCommand::PaletteCommand(LevelDocument& doc, const std::array<PaletteEntry, 256>& palette,
                               const QString& text)
    : LevelCommand(text), doc_(doc), before_(doc.Level().Palette), after_(palette) {}

void PaletteCommand::Apply(const std::array<PaletteEntry, 256>& palette) {
    doc_.EditLevel().Palette = palette;
    emit doc_.PaletteChanged();
}

ExtentCommand::ExtentCommand(LevelDocument& doc, int k, const TextureExtent& after, const QString& text,
                             int mergeKey)
    : LevelCommand(text), doc_(doc), k_(k), mergeKey_(mergeKey), before_(doc.Level().TextureExtents(k)),
      after_(after) {}

int ExtentCommand::id() const {
    // Qt's undo stack merges only commands with equal ids, and -1 means never. Key 3 gives id
    // 1003, which every extent's edits with that key share, so mergeWith also compares k.
    return mergeKey_ == kNoMerge ? -1 : kExtentMergeBase + mergeKey_;
}

bool ExtentCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ExtentCommand*>(other);
    if (!next || next->k_ != k_ || next->mergeKey_ != mergeKey_)
        return false;
    // Only after_ advances: before_ keeps the value from the first command of the run.
    after_ = next->after_;
    // Typing back the value the extent had leaves nothing to undo.
    setObsolete(after_ == before_);
    return true;
}

void ExtentCommand::Apply(const TextureExtent& record) {
    LevelData& level = doc_.EditLevel();
    // An extent that no longer exists is skipped, with no signal.
    if (!level.TextureExtents.contains(k_))
        return;
    level.TextureExtents(k_) = record;
    emit doc_.ExtentChanged(k_);
}

AddExtentCommand::AddExtentCommand(LevelDocument& doc, const TextureExtent& extent)
    : LevelCommand(QStringLiteral("Add Extent")), doc_(doc), extent_(extent) {}

void AddExtentCommand::redo() {
    LevelData& level = doc_.EditLevel();
    // The count is read at each redo, so undo restores exactly what this redo replaced.
    countBefore_ = level.NumTextureExtents;
    level.TextureExtents.push_back(extent_);
    level.NumTextureExtents = static_cast<uint32_t>(level.TextureExtents.size());
    emit doc_.ExtentListChanged();
}

void AddExtentCommand::undo() {
    LevelData& level = doc_.EditLevel();
    level.TextureExtents.erase(level.TextureExtents.size());
    level.NumTextureExtents = countBefore_;
    emit doc_.ExtentListChanged();
}

RoomFlagsCommand::RoomFlagsCommand(LevelDocument& doc, int r, int16_t flags, const QString& text)
    : LevelCommand(text), doc_(doc), r_(r), before_(doc.Level().Rooms(r).Flags), after_(flags) {}

void RoomFlagsCommand::Apply(int16_t flags) {
    LevelData& level = doc_.EditLevel();
    if (!level.Rooms.contains(r_))
        return;
    level.Rooms(r_).Flags = flags;
    emit doc_.RoomChanged(r_);
}

} // namespace dov
