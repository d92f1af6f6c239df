#include "HistoryKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace dov {

HistoryKeys::HistoryKeys(QWidget& main, QAction& undo, QAction& redo)
    : main_(main), undo_(undo), redo_(redo) {
    qApp->installEventFilter(this);
}

HistoryKeys::~HistoryKeys() {
    qApp->removeEventFilter(this);
}

QAction* HistoryKeys::ActionFor(const QKeyEvent& event) const {
    const QKeySequence pressed(event.keyCombination());
    for (QAction* action : {&undo_, &redo_})
        if (action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

bool HistoryKeys::InsideProgram(QObject* receiver) const {
    if (receiver->isWidgetType()) {
        for (auto* widget = static_cast<QWidget*>(receiver); widget; widget = widget->parentWidget())
            if (widget == &main_)
                return true;
        return false;
    }
    // A window of its own: the 3D picture's OpenGL window inside its container, or a dialog's window.
    auto* window = qobject_cast<QWindow*>(receiver);
    const QWindow* mainWindow = main_.windowHandle();
    while (window && mainWindow) {
        if (window == mainWindow)
            return true;
        window = window->parent() ? window->parent() : window->transientParent();
    }
    return false;
}

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    // A modal dialog (a file dialog, a question) keeps its own keys: the level waits behind it.
    if (QApplication::activeModalWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* action = ActionFor(*key);
    if (!action || !InsideProgram(watched))
        return false;
    // The override is taken so that the key comes as a key press, wherever the focus is; the press then
    // goes to the level's history and never to the control.
    event->accept();
    if (type == QEvent::KeyPress && action->isEnabled())
        action->trigger();
    return true;
}

} // namespace dov
