/*
 * Shows a level's problems as a table of severity, place and message, with a count above it. A
 * double-click on a row passes that row's problem to the go-to handler. The constructor builds the
 * label and the table, connects the double-click and the level's change signal, then fills the
 * table once through do_dirty; each refill rebuilds every row from the current problem list.
 */
#include "ProblemsWindow.h"

#include "GuardedHandler.h"
#include "LevelProblems.h"
#include "PlatformServices.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dov {

ProblemsWindow::ProblemsWindow(const LevelProblems& problems, ShellHost& host, GoTo goTo)
    : ChildWindow(host), problems_(problems), goTo_(std::move(goTo)) {
    setWindowTitle("Level Problems");
    setObjectName("ProblemsWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    Summary = new QLabel(this);
    Summary->setObjectName("Summary");
    layout->addWidget(Summary);
    List = new QTreeWidget(this);
    List->setObjectName("List");
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setHeaderLabels({"Severity", "Place", "Problem"});
    List->header()->setStretchLastSection(true);
    layout->addWidget(List);
    resize(640, 240);
    // The double-click handler is wrapped by Guarded with the program's user dialogs, and the row
    // index it passes on is range-checked in GoToRow.
    connect(List, &QTreeWidget::itemDoubleClicked, this,
            Guarded(Services().UserDialogs(),
                    [this](QTreeWidgetItem* item) { GoToRow(List->indexOfTopLevelItem(item)); }));
    // A change of the level goes through LevelChanged rather than calling do_dirty directly.
    connect(&problems, &LevelProblems::Changed, this, [this] { LevelChanged(); });
    do_dirty();
}

void ProblemsWindow::do_dirty() {
    Summary->setText(ProblemCountText(problems_.Count()));
    // Each refill starts from an empty table, so no row outlives the problem it showed.
    List->clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Rows are collected first and added with one call rather than one at a time.
    QList<QTreeWidgetItem*> rows;
    for (const Problem& problem : problems_.List()) {
        const bool error = problem.Severity == Severity::Error;
        auto* row = new QTreeWidgetItem({error ? "Error" : "Warning", ProblemPlaceText(problem.Place),
                                         QString::fromStdString(problem.Message)});
        row->setIcon(0, error ? errorIcon : warningIcon);
        rows.append(row);
    }
    List->addTopLevelItems(rows);
    List->resizeColumnToContents(0);
    List->resizeColumnToContents(1);
}

void ProblemsWindow::GoToRow(int row) {
    const std::vector<Problem>& list = problems_.List();
    // Row numbers equal problem-list indices because rows are added in list order; a negative or
    // too-large row, or an empty goTo, does nothing.
    if (row >= 0 && row < int(list.size()) && goTo_)
        goTo_(list[std::size_t(row)]);
}

} // namespace dov
