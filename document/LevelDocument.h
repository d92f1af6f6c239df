#pragma once
// The level document: the one owner of the loaded level, the two painting colours, the file it came from
// and the history of edits. It holds level data only: the pictures drawn from it (the tile bitmaps) live
// with the windows and follow its signals. Windows read it and follow its signals; every change to the
// level goes through a command pushed here, so that it can be undone and every window hears of it.
#include "EditHistory.h"
#include "LevelData.h"

#include <QObject>
#include <QRect>
#include <QString>

namespace dov {

class PaintStroke;

// The two painting colours picked in the palette window: palette index + 1, so 1..256.
struct PaintColours {
    int LeftColour = 1;    // left mouse button
    int RightColour = 255; // right mouse button
    bool operator==(const PaintColours&) const = default;
};

class LevelDocument : public QObject {
    Q_OBJECT
  public:
    explicit LevelDocument(QObject* parent = nullptr);
    ~LevelDocument() override;

    const LevelData& Level() const { return level_; }
    // The graphics set window's selected page (0-based): only it and the tile commands change it, and
    // undoing a tile command puts it back.
    int SelectedTile() const { return selectedTile_; }
    void SetSelectedTile(int zeroBased) { selectedTile_ = zeroBased; }

    const PaintColours& Colours() const { return colours_; }
    void SetLeftColour(int colour);
    void SetRightColour(int colour);

    // Whether a level has been loaded (or made) since the program started.
    bool IsLoaded() const { return loaded_; }
    // The file the level was loaded from or last saved to; empty for a level not yet saved.
    const QString& FilePath() const { return path_; }
    // The file name shown in the title: the path's last part, or "Untitled".
    QString DisplayName() const;
    bool IsModified() const { return !history_.isClean(); }

    EditHistory& History() { return history_; }
    const EditHistory& History() const { return history_; }
    // Runs the command and keeps it for undo.
    void Push(LevelCommand* command) { history_.push(command); }
    // Undo and Redo of the last step. A paint stroke still open is ended first, so that its pixels are
    // one step of the history before any step is undone. A command that fails raises, and the level and
    // the history stay as they were.
    void Undo();
    void Redo();

    // Whether a paint stroke is open (a button held down on a page).
    bool StrokeOpen() const { return stroke_ != nullptr; }
    // Ends the open paint stroke, if any, as its button-up would: its pixels become one command. Done
    // before an undo, a redo, a save or a load, which must not interleave with a stroke.
    void EndOpenStroke();

    // Makes level the document's level, from the file at path (empty for an unnamed level). The history
    // is cleared, the colours and the selected page start again.
    void ReplaceLevel(LevelData&& level, const QString& path);
    // A save wrote the level to path: it becomes the document's file, and the state is clean.
    void MarkSaved(const QString& path);
    // For the edit commands only: the level to change. A command that changes it emits the signal that
    // says what changed.
    LevelData& EditLevel() { return level_; }

  signals:
    // Pixels of page (1-based) changed inside rect (page pixels).
    void PagePixelsChanged(int page, QRect rect);
    // Pages were added, removed or replaced whole (the extents may have been renumbered with them).
    void PagesChanged();
    void PaletteChanged();
    // Texture extent k (1-based) changed.
    void ExtentChanged(int k);
    // Texture extents were added or removed.
    void ExtentListChanged();
    // Room r (1-based) changed.
    void RoomChanged(int r);
    // Another level took the place of the old one.
    void LevelReplaced();
    // A command, an undo, a redo or a load has finished, after the signals above that said what changed:
    // the one moment every open window is brought up to date (once per finished step).
    void ChangeFinished();
    void ColoursChanged();
    // The file path or the modified state changed.
    void TitleChanged();

  private:
    friend class PaintStroke;
    // The open stroke registers itself here while its button is down.
    void StrokeOpened(PaintStroke* stroke);
    void StrokeClosed(PaintStroke* stroke);

    LevelData level_;
    int selectedTile_ = 0;
    PaintColours colours_;
    QString path_;
    bool loaded_ = false;
    EditHistory history_;
    PaintStroke* stroke_ = nullptr;
};

} // namespace dov
