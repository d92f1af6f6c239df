#include "EditHistory.h"

namespace dov {

EditHistory::EditHistory(QObject* parent) : QObject(parent) {}
EditHistory::~EditHistory() = default;

void EditHistory::push(LevelCommand* raw) {
    std::unique_ptr<LevelCommand> command(raw);
    const bool wasClean = isClean();
    // A command that fails to run is not kept; its failure goes to the caller.
    command->redo();
    // Commands after the index were undone; a new edit drops them.
    while (static_cast<int>(commands_.size()) > index_) {
        bytes_ -= commands_.back()->StoredBytes();
        commands_.pop_back();
    }
    if (clean_ > index_)
        clean_ = -1;
    // A merge is allowed only while the last command is not the saved state's.
    if (!commands_.empty() && command->id() != -1 && command->id() == commands_.back()->id() &&
        clean_ != index_) {
        LevelCommand* last = commands_.back().get();
        const std::size_t before = last->StoredBytes();
        if (last->mergeWith(command.get())) {
            bytes_ = bytes_ - before + last->StoredBytes();
            if (last->isObsolete()) {
                bytes_ -= last->StoredBytes();
                commands_.pop_back();
                --index_;
            }
            Trim();
            Announce(wasClean);
            emit stepFinished();
            return;
        }
    }
    bytes_ += command->StoredBytes();
    commands_.push_back(std::move(command));
    ++index_;
    Trim();
    Announce(wasClean);
    emit stepFinished();
}

void EditHistory::undo() {
    if (!canUndo())
        return;
    const bool wasClean = isClean();
    // The index moves only once the command has undone itself: a command that fails leaves the level
    // as it was (its failure is raised to the caller), and the history must say so too.
    commands_[static_cast<std::size_t>(index_ - 1)]->undo();
    --index_;
    Announce(wasClean);
    emit stepFinished();
}

void EditHistory::redo() {
    if (!canRedo())
        return;
    const bool wasClean = isClean();
    commands_[static_cast<std::size_t>(index_)]->redo();
    ++index_;
    Announce(wasClean);
    emit stepFinished();
}

void EditHistory::clear() {
    const bool wasClean = isClean();
    commands_.clear();
    index_ = 0;
    clean_ = 0;
    bytes_ = 0;
    Announce(wasClean);
}

void EditHistory::setClean() {
    const bool wasClean = isClean();
    clean_ = index_;
    Announce(wasClean);
}

QString EditHistory::undoText() const {
    return canUndo() ? commands_[static_cast<std::size_t>(index_ - 1)]->text() : QString();
}

QString EditHistory::redoText() const {
    return canRedo() ? commands_[static_cast<std::size_t>(index_)]->text() : QString();
}

void EditHistory::SetByteLimit(std::size_t bytes) {
    byteLimit_ = bytes;
    Trim();
    emit changed();
}

void EditHistory::Trim() {
    // The newest command always stays, however large, so that the last edit can be undone.
    while (bytes_ > byteLimit_ && commands_.size() > 1 && index_ > 0) {
        bytes_ -= commands_.front()->StoredBytes();
        commands_.pop_front();
        --index_;
        clean_ = clean_ > 0 ? clean_ - 1 : -1;
    }
}

void EditHistory::Announce(bool wasClean) {
    emit changed();
    if (wasClean != isClean())
        emit cleanChanged(isClean());
}

} // namespace dov
