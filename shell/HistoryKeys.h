#pragma once
// Undo and redo keys reach the level's history wherever the keyboard is inside the program. A text box
// would otherwise take Ctrl+Z for its own undo, which bypasses the level's history: a field edit is a
// command of the history already, and the box's undo would change the field without a step there.
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace dov {

class HistoryKeys : public QObject {
  public:
    // Watches the keys of every window inside main (its child windows, its dialogs and the 3D picture's
    // OpenGL window) and sends the keys of undo and redo to the two actions; both must outlive it.
    HistoryKeys(QWidget& main, QAction& undo, QAction& redo);
    ~HistoryKeys() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The action whose keys the event carries, or null.
    QAction* ActionFor(const QKeyEvent& event) const;
    // Whether the object receiving a key lives inside the main window or a window it owns.
    bool InsideProgram(QObject* receiver) const;

    QWidget& main_;
    QAction& undo_;
    QAction& redo_;
};

} // namespace dov
