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
    int belowTop = windowSize_.height();
    for (const auto& [control, place] : below_)
        belowTop = std::min(belowTop, place.top());
    int besideLeft = windowSize_.width();
    for (const auto& [control, place] : beside_)
        besideLeft = std::min(besideLeft, place.left());
    const int down = std::max(0, picture.bottom() + 1 + kGap - belowTop);
    const int across = std::max(0, picture.right() + 1 + kGap - besideLeft);
    int lowest = 0;
    for (const auto& [control, place] : below_) {
        control->setGeometry(place.translated(0, down));
        lowest = std::max(lowest, place.bottom() + 1 + down);
    }
    for (const auto& [control, place] : beside_) {
        control->setGeometry(place.translated(across, 0));
        lowest = std::max(lowest, place.bottom() + 1);
    }
    const QRect& footerPlace = footer_.second;
    const int footerDown = std::max(0, lowest + kGap - footerPlace.top());
    footer_.first->setGeometry(footerPlace.translated(0, footerDown).adjusted(0, 0, across, 0));
    const QSize size = windowSize_ + QSize(across, footerDown);
    if (window_->size() == size)
        return;
    window_->setFixedSize(size);
    // In the main window's workspace the frame around the window follows its size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget()))
        frame->adjustSize();
}

} // namespace dov
