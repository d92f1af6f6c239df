// The Window menu: arrange the child windows, step through them, and bring any one of them to the front.
#include "GuardedHandler.h"
#include "Mainform.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace dov {

namespace {

// The windows an arrangement moves: the shown ones that are not minimised, in the area's order. A
// maximised one is put back to its normal size first.
QList<QMdiSubWindow*> ArrangedWindows(QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows.append(window);
    }
    return windows;
}

// A window's size as near to wanted as its own limits allow (its frame's, and those of the window inside,
// which may be of fixed size, with the frame's title bar and borders around it), and no larger than the
// area where the window may be that small.
QSize FittedSize(const QMdiSubWindow& window, QSize wanted, QSize area) {
    QSize smallest = window.minimumSize();
    QSize largest = window.maximumSize();
    if (const QWidget* inside = window.widget()) {
        const QSize frame = (window.size() - inside->size()).expandedTo(QSize(0, 0));
        smallest = smallest.expandedTo(inside->minimumSize() + frame);
        const QSize most = inside->maximumSize();
        largest = largest.boundedTo(QSize(std::min(QWIDGETSIZE_MAX, most.width() + frame.width()),
                                          std::min(QWIDGETSIZE_MAX, most.height() + frame.height())));
    }
    return wanted.boundedTo(area).boundedTo(largest).expandedTo(smallest);
}

// The top left corner that keeps a window of size inside the area as far as it fits, nearest to at.
QPoint InsideArea(QPoint at, QSize size, QSize area) {
    return QPoint(std::max(0, std::min(at.x(), area.width() - size.width())),
                  std::max(0, std::min(at.y(), area.height() - size.height())));
}

} // namespace

void TileWindows(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    if (windows.isEmpty())
        return;
    // A grid of near-square cells over the area's visible part; a window that cannot be as small as its
    // cell keeps its smallest size and overlaps its neighbour rather than growing the area.
    const QSize space = area.viewport()->size();
    const int count = int(windows.size());
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // The last row's windows share its width.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int cellWidth = space.width() / inRow;
        const int cellHeight = space.height() / rows;
        const QSize size = FittedSize(*windows[i], QSize(cellWidth, cellHeight), space);
        windows[i]->setGeometry(
            QRect(InsideArea(QPoint(column * cellWidth, row * cellHeight), size, space), size));
    }
}

void CascadeWindows(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    const QSize space = area.viewport()->size();
    // Each window one title bar below and right of the one before, at its own size; a window that would
    // reach past the area starts a new run at the top.
    const int step = std::max(16, area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area));
    QPoint at(0, 0);
    int run = 0;
    for (QMdiSubWindow* window : windows) {
        const QSize size = FittedSize(*window, window->size(), space);
        if (at.x() + size.width() > space.width() || at.y() + size.height() > space.height()) {
            ++run;
            at = QPoint(run * step, 0);
        }
        window->setGeometry(QRect(InsideArea(at, size, space), size));
        window->raise();
        at += QPoint(step, step);
    }
}

void Mainform::BuildWindowMenu() {
    QAction* close = WindowMenu->addAction("Cl&ose");
    close->setObjectName("WindowClose");
    QAction* cascade = WindowMenu->addAction("&Cascade");
    cascade->setObjectName("WindowCascade");
    QAction* tile = WindowMenu->addAction("&Tile");
    tile->setObjectName("WindowTile");
    QAction* next = WindowMenu->addAction("&Next");
    next->setObjectName("WindowNext");
    QAction* previous = WindowMenu->addAction("&Previous");
    previous->setObjectName("WindowPrevious");
    Dialogs& dialogs = services_.UserDialogs();
    connect(close, &QAction::triggered, this, Guarded(dialogs, [this] { mdi_->closeActiveSubWindow(); }));
    connect(cascade, &QAction::triggered, this, Guarded(dialogs, [this] { CascadeWindows(*mdi_); }));
    connect(tile, &QAction::triggered, this, Guarded(dialogs, [this] { TileWindows(*mdi_); }));
    connect(next, &QAction::triggered, this, Guarded(dialogs, [this] { mdi_->activateNextSubWindow(); }));
    connect(previous, &QAction::triggered, this,
            Guarded(dialogs, [this] { mdi_->activatePreviousSubWindow(); }));
    connect(WindowMenu, &QMenu::aboutToShow, this, Guarded(dialogs, [this] { UpdateWindowMenu(); }));
    // The entries' keys act without the menu being opened: their state follows the windows.
    connect(mdi_, &QMdiArea::subWindowActivated, this, Guarded(dialogs, [this] { UpdateWindowMenu(); }));
    UpdateWindowMenu();
}

void Mainform::UpdateWindowMenu() {
    // The fixed entries stay; the list of windows after them is made afresh.
    const QList<QAction*> actions = WindowMenu->actions();
    constexpr qsizetype kFixed = 5;
    for (qsizetype i = kFixed; i < actions.size(); ++i) {
        WindowMenu->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (window->isVisible())
            windows.append(window);
    for (qsizetype i = 0; i < kFixed; ++i)
        actions[i]->setEnabled(!windows.isEmpty());
    if (windows.isEmpty())
        return;
    QAction* separator = WindowMenu->addSeparator();
    separator->setObjectName("WindowSeparator");
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        const QString title = window->windowTitle().replace("&", "&&");
        QAction* action = WindowMenu->addAction(i < 9 ? QString("&%1 %2").arg(i + 1).arg(title) : title);
        action->setObjectName(QString("WindowList%1").arg(i + 1));
        action->setCheckable(true);
        action->setChecked(window == mdi_->activeSubWindow());
        connect(action, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this, window] {
                    if (window->isMinimized())
                        window->showNormal();
                    mdi_->setActiveSubWindow(window);
                }));
    }
}

} // namespace dov
