/*
 * Moves a window's controls and resizes the window as its picture grows. Capture records every
 * control's build-time rectangle. Fit works out from the picture's present geometry how far the
 * controls below it move down, the view beside it moves right and the footer moves down, then
 * sizes the window and calls Layout. Layout places each control from its captured rectangle plus
 * those offsets. Fit and Layout do nothing before Capture.
 */
#include "GrowingColumn.h"

#include <QMdiSubWindow>
#include <algorithm>

namespace dov {

void GrowingColumn::Capture(QWidget& window, QWidget& picture, const std::vector<QWidget*>& below,
                            const std::vector<QWidget*>& beside, QWidget& footer) {
    window_ = &window;
    picture_ = &picture;
    windowSize_ = window.size();
    below_.clear();
    beside_.clear();
    for (QWidget* control : below)
        below_.emplace_back(control, control->geometry());
    for (QWidget* control : beside)
        beside_.emplace_back(control, control->geometry());
    footer_ = {&footer, footer.geometry()};
}

void GrowingColumn::Fit() {
    if (!window_)
        return;
    const QRect picture = picture_->geometry();
    // With no controls below, belowTop stays the window's height.
    int belowTop = windowSize_.height();
    for (const auto& [control, place] : below_)
        belowTop = std::min(belowTop, place.top());
    int besideLeft = windowSize_.width();
    for (const auto& [control, place] : beside_)
        besideLeft = std::min(besideLeft, place.left());
    // Picture bottom row 199, gap 4, topmost control below at 190: down = 199 + 1 + 4 - 190 = 14.
    // A picture ending 4 or more pixels above the controls gives 0.
    const int down = std::max(0, picture.bottom() + 1 + kGap - belowTop);
    const int across = std::max(0, picture.right() + 1 + kGap - besideLeft);
    int lowest = 0;
    // Controls below are counted at their moved place and beside ones at their built place, since
    // only the former move down.
    for (const auto& [control, place] : below_)
        lowest = std::max(lowest, place.bottom() + 1 + down);
    for (const auto& [control, place] : beside_)
        lowest = std::max(lowest, place.bottom() + 1);
    down_ = down;
    across_ = across;
    footerDown_ = std::max(0, lowest + kGap - footer_.second.top());
    const QSize neededBefore = needed_;
    needed_ = windowSize_ + QSize(across_, footerDown_);
    const QSize before = window_->size();
    // A window at the size the column needed follows the column, growing and shrinking; one the person
    // made larger keeps its size while the column fits.
    const bool following = !neededBefore.isValid() || before == neededBefore;
    const QSize size = following ? needed_ : before.expandedTo(needed_);
    // fitting_ brackets only the resize, so the window's own resize handling ignores it.
    fitting_ = true;
    window_->setMinimumSize(needed_);
    if (size != before) {
        window_->resize(size);
        // In the main window's workspace the frame around the window follows its size.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
            frame && !frame->isMaximized())
            frame->adjustSize();
    }
    fitting_ = false;
    Layout();
}

void GrowingColumn::Layout() {
    if (!window_ || beside_.empty())
        return;
    const QSize extra = (window_->size() - needed_).expandedTo(QSize(0, 0));
    for (const auto& [control, place] : below_)
        control->setGeometry(place.translated(0, down_));
    const QRect view = beside_.front().second;
    for (const auto& [control, place] : beside_) {
        QRect at = place.translated(across_, 0);
        if (control == beside_.front().first)
            at.adjust(0, 0, extra.width(), extra.height());
        else if (place.center().y() > view.bottom())
            at.adjust(0, extra.height(), extra.width(), extra.height()); // under the view: follows its foot
        else if (place.center().x() > view.right())
            at.adjust(extra.width(), 0, extra.width(), extra.height()); // right of the view
        control->setGeometry(at);
    }
    const QRect& footerPlace = footer_.second;
    footer_.first->setGeometry(
        footerPlace.translated(0, footerDown_ + extra.height()).adjusted(0, 0, across_ + extra.width(), 0));
}

} // namespace dov
