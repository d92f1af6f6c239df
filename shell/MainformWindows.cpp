// The Window menu: arrange the child windows, step through them, and bring any one of them to the front.
#include "Mainform.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace dov {

void Mainform::BuildWindowMenu() {
    QAction* close = WindowMenu->addAction("Cl&ose");
    close->setObjectName("WindowClose");
    close->setShortcuts(QKeySequence::Close);
    QAction* cascade = WindowMenu->addAction("&Cascade");
    cascade->setObjectName("WindowCascade");
    QAction* tile = WindowMenu->addAction("&Tile");
    tile->setObjectName("WindowTile");
    QAction* next = WindowMenu->addAction("&Next");
    next->setObjectName("WindowNext");
    next->setShortcuts(QKeySequence::NextChild);
    QAction* previous = WindowMenu->addAction("&Previous");
    previous->setObjectName("WindowPrevious");
    previous->setShortcuts(QKeySequence::PreviousChild);
    connect(close, &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
    connect(cascade, &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    connect(tile, &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);
    connect(next, &QAction::triggered, mdi_, &QMdiArea::activateNextSubWindow);
    connect(previous, &QAction::triggered, mdi_, &QMdiArea::activatePreviousSubWindow);
    connect(WindowMenu, &QMenu::aboutToShow, this, &Mainform::UpdateWindowMenu);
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
        connect(action, &QAction::triggered, this, [this, window] {
            if (window->isMinimized())
                window->showNormal();
            mdi_->setActiveSubWindow(window);
        });
    }
}

} // namespace dov
