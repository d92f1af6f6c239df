// The edit history on its own: commands that record what they did, merging, the clean state that drives
// the modified marker, and the bound on the bytes the commands keep.
#include "EditHistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dov::test {
namespace {

// A command that appends its name to a log when done and removes it when undone; it keeps `bytes`.
class LogCommand : public LevelCommand {
  public:
    LogCommand(std::vector<std::string>& log, std::string name, std::size_t bytes, int mergeId = -1)
        : LevelCommand(QString::fromStdString(name)), log_(log), name_(std::move(name)), bytes_(bytes),
          mergeId_(mergeId) {}
    void redo() override { log_.push_back(name_); }
    void undo() override {
        ASSERT_FALSE(log_.empty());
        EXPECT_EQ(log_.back(), name_);
        log_.pop_back();
    }
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override {
        // The merged command stands for both: the log keeps the first name only.
        log_.pop_back();
        bytes_ += static_cast<const LogCommand*>(other)->bytes_;
        return true;
    }
    std::size_t StoredBytes() const override { return bytes_; }

  private:
    std::vector<std::string>& log_;
    std::string name_;
    std::size_t bytes_;
    int mergeId_;
};

TEST(EditHistoryTest, UndoAndRedoWalkTheCommandsAndNameThem) {
    std::vector<std::string> log;
    EditHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    history.push(new LogCommand(log, "a", 1));
    history.push(new LogCommand(log, "b", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(history.undoText(), "b");
    history.undo();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(history.redoText(), "b");
    history.redo();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // A new edit after an undo drops what was undone.
    history.undo();
    history.push(new LogCommand(log, "c", 1));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST(EditHistoryTest, CommandsWithOneIdMergeIntoOneStepButNotIntoTheSavedOne) {
    std::vector<std::string> log;
    EditHistory history;
    history.push(new LogCommand(log, "type 1", 1, 7));
    history.push(new LogCommand(log, "type 2", 1, 7));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.StoredBytes(), 2u);
    history.setClean();
    // The saved state must stay reachable: a later edit is a step of its own.
    history.push(new LogCommand(log, "type 3", 1, 7));
    EXPECT_EQ(history.count(), 2);
    history.undo();
    EXPECT_TRUE(history.isClean());
}

TEST(EditHistoryTest, TheCleanStateFollowsUndoRedoAndNewEdits) {
    std::vector<std::string> log;
    EditHistory history;
    std::vector<bool> cleanSignals;
    QObject::connect(&history, &EditHistory::cleanChanged,
                     [&](bool clean) { cleanSignals.push_back(clean); });
    EXPECT_TRUE(history.isClean());
    history.push(new LogCommand(log, "a", 1));
    EXPECT_FALSE(history.isClean());
    history.undo();
    EXPECT_TRUE(history.isClean()) << "undone back to the saved state";
    history.redo();
    history.setClean();
    history.undo();
    history.push(new LogCommand(log, "b", 1));
    EXPECT_FALSE(history.isClean());
    // The saved state was undone and replaced: no undo or redo reaches it again.
    history.undo();
    EXPECT_FALSE(history.isClean());
    EXPECT_EQ(cleanSignals, (std::vector<bool>{false, true, false, true, false}));
}

TEST(EditHistoryTest, TheOldestCommandsGoWhenTheBytesPassTheLimit) {
    std::vector<std::string> log;
    EditHistory history;
    history.SetByteLimit(100);
    for (int i = 0; i < 5; ++i)
        history.push(new LogCommand(log, "step " + std::to_string(i), 30));
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.StoredBytes(), 90u);
    // The three newest can be undone, in order; the two oldest stay done.
    for (int i = 4; i >= 2; --i) {
        EXPECT_EQ(history.undoText().toStdString(), "step " + std::to_string(i));
        history.undo();
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(log, (std::vector<std::string>{"step 0", "step 1"}));
    // A command larger than the limit still stays, alone, so that the last edit can be undone.
    history.push(new LogCommand(log, "huge", 500));
    EXPECT_EQ(history.count(), 1);
    EXPECT_TRUE(history.canUndo());
}

TEST(EditHistoryTest, AStateDroppedWithTheOldestCommandsIsNeverCleanAgain) {
    std::vector<std::string> log;
    EditHistory history;
    history.SetByteLimit(60);
    history.push(new LogCommand(log, "a", 30)); // saved after this one
    history.setClean();
    history.push(new LogCommand(log, "b", 30));
    history.push(new LogCommand(log, "c", 30)); // "a" goes
    EXPECT_EQ(history.count(), 2);
    history.undo();
    EXPECT_FALSE(history.isClean());
    history.undo();
    EXPECT_TRUE(history.isClean()) << "the saved state is still the one after a";
    history.redo();
    history.redo();
    history.push(new LogCommand(log, "d", 30)); // "b" goes: the saved state can no longer be reached
    history.undo();
    history.undo();
    EXPECT_FALSE(history.isClean());
}

TEST(EditHistoryTest, ByDefaultAboutSixtyFourMegabytesAreKept) {
    EXPECT_EQ(EditHistory().ByteLimit(), std::size_t{64} << 20);
}

} // namespace
} // namespace dov::test
