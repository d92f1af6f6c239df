#pragma once
// The edit history of a level: undoable commands in order, an index between the done and the undone,
// a clean index for the modified marker, and a bound on the bytes the commands keep. It follows the
// interface of QUndoStack (push with merging, undo, redo, clean state, texts), which cannot drop its
// oldest commands by size: its limit is a count, and it can only be set while the stack is empty.
#include <QObject>
#include <QString>
#include <QUndoCommand>
#include <cstddef>
#include <deque>
#include <memory>

namespace dov {

// A command that knows how many bytes of level data it keeps for undo and redo.
class LevelCommand : public QUndoCommand {
  public:
    using QUndoCommand::QUndoCommand;
    virtual std::size_t StoredBytes() const = 0;
};

class EditHistory : public QObject {
    Q_OBJECT
  public:
    // About 64 MB of stored bytes; the oldest commands go first when a push passes it.
    static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

    explicit EditHistory(QObject* parent = nullptr);
    ~EditHistory() override;

    // Runs the command's redo and keeps it; undone commands are dropped. A command whose id matches the
    // last one's is merged into it when it accepts (mergeWith), as QUndoStack does.
    void push(LevelCommand* command);
    // Undo and redo move the index only after the command succeeded: when its undo or redo raises, the
    // exception reaches the caller and the index, texts and clean state stay as they were.
    void undo();
    void redo();
    // Forgets every command; the state becomes clean.
    void clear();
    void setClean();

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < static_cast<int>(commands_.size()); }
    bool isClean() const { return index_ == clean_; }
    QString undoText() const;
    QString redoText() const;
    int count() const { return static_cast<int>(commands_.size()); }
    int index() const { return index_; }
    std::size_t StoredBytes() const { return bytes_; }
    std::size_t ByteLimit() const { return byteLimit_; }
    void SetByteLimit(std::size_t bytes);

  signals:
    // Emitted after every change of the index, the texts or the clean state.
    void changed();
    void cleanChanged(bool clean);
    // A command was done (or merged), undone or redone: one finished step of the level.
    void stepFinished();

  private:
    void Trim();
    void Announce(bool wasClean);

    std::deque<std::unique_ptr<LevelCommand>> commands_;
    int index_ = 0;
    // The index at which the level equals the saved file; -1 when no index does (after a trim or a
    // push past an undone clean state).
    int clean_ = 0;
    std::size_t bytes_ = 0;
    std::size_t byteLimit_ = kDefaultByteLimit;
};

} // namespace dov
