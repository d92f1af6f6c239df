#pragma once
// The problems window ("Check Level"): every problem of the level with its severity, place and sentence,
// kept up to date as the level changes. A double-click on a problem goes to its place.
#include "ChildWindow.h"
#include "LevelCheck.h"

#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace dov {

class LevelProblems;

class ProblemsWindow : public ChildWindow {
    Q_OBJECT
  public:
    using GoTo = std::function<void(const Problem&)>;
    // A window on problems; a double-click hands the problem to goTo.
    ProblemsWindow(const LevelProblems& problems, ShellHost& host, GoTo goTo);

    // Lists the problems as they are now.
    void do_dirty() override;
    // Goes to the place of row (0-based) as a double-click on it does.
    void GoToRow(int row);

    QLabel* Summary = nullptr;   // the count of errors and warnings
    QTreeWidget* List = nullptr; // one row per problem: severity, place, sentence

  private:
    const LevelProblems& problems_;
    GoTo goTo_;
};

} // namespace dov
