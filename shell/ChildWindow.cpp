#include "ChildWindow.h"

#include "AccessibleNames.h"
#include "GuardedHandler.h"
#include "PlatformServices.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace dov {

ChildWindow::ChildWindow(ShellHost& host, std::optional<RegistryEntry> entry) : host_(host), entry_(entry) {
    // The windows' layouts are measured for a small dialog font.
    QFont small = font();
    small.setPointSize(7);
    setFont(small);
}

QMdiSubWindow* ChildWindow::Frame() {
    if (!frame_) {
        frame_ = host_.AddChildWindow(this);
        if (frame_) {
            frame_->setAttribute(Qt::WA_DeleteOnClose);
            frame_->setWindowTitle(windowTitle());
        }
    }
    return frame_;
}

void ChildWindow::Refresh() {
    stale_ = false;
    do_dirty();
}

void ChildWindow::LevelChanged() {
    if (isVisible())
        Refresh();
    else
        stale_ = true;
}

void ChildWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Controls made since the last showing are named too.
    NameControlsFromLabels(*this);
    if (stale_)
        Refresh();
}

void ChildWindow::ShowChild() {
    if (QMdiSubWindow* frame = Frame()) {
        frame->show();
        show();
        frame->raise();
        if (frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
    } else {
        show();
        raise();
    }
}

void ChildWindow::HideChild() {
    if (QMdiSubWindow* frame = Frame())
        frame->hide();
    else
        hide();
}

bool ChildWindow::IsShown() const {
    return frame_ ? frame_->isVisible() : isVisible();
}

int ChildWindow::TopTwips() {
    QWidget* outer = Frame() ? static_cast<QWidget*>(Frame()) : this;
    return PixelsToTwips(outer->pos().y());
}

int ChildWindow::LeftTwips() {
    QWidget* outer = Frame() ? static_cast<QWidget*>(Frame()) : this;
    return PixelsToTwips(outer->pos().x());
}

void ChildWindow::MoveToTwips(int topTwips, int leftTwips) {
    QWidget* outer = Frame() ? static_cast<QWidget*>(Frame()) : this;
    QPoint place(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    // A stored place outside the area the window lives in would put it where nobody can reach it: it is
    // moved in far enough that its title bar can be seen and grabbed. A place inside stays as stored.
    if (const QWidget* area = outer->parentWidget(); area && !area->size().isEmpty()) {
        constexpr int kGrabWidth = 64; // pixels of the title bar kept inside
        constexpr int kGrabHeight = 24;
        const int right = std::max(0, area->width() - std::min(outer->width(), kGrabWidth));
        const int bottom = std::max(0, area->height() - std::min(outer->height(), kGrabHeight));
        place.setX(std::clamp(place.x(), 0, right));
        place.setY(std::clamp(place.y(), 0, bottom));
    }
    outer->move(place);
}

void ChildWindow::ResizeTwips(int widthTwips, int heightTwips) {
    QWidget* outer = Frame() ? static_cast<QWidget*>(Frame()) : this;
    outer->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

void ChildWindow::Unload() {
    if (frame_)
        frame_->close();
    else
        close();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        unloading_ = true;
        // Closing is the person's command: a failure of the window's own unloading is shown with its
        // reason, and the window still goes.
        Guarded(Services().UserDialogs(), [this] { Form_Unload(); })();
        if (entry_)
            Registry().Unloaded(*entry_, TopTwips(), LeftTwips());
    }
    event->accept();
    if (!frame_)
        deleteLater();
}

} // namespace dov
