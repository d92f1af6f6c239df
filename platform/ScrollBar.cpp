#include "ScrollBar.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>

namespace dov {
namespace {

constexpr int kLowest = -32768;
constexpr int kHighest = 32767;

} // namespace

// The Qt bar always runs from 0 to |Max - Min|; position p stands for Min + p (Max >= Min) or Min - p.
ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), bar_(orientation) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&bar_);
    connect(&bar_, &QScrollBar::valueChanged, this, &ScrollBar::OnBarMoved);
    Mirror();
}

void ScrollBar::SetValue(int value) {
    Store(std::clamp(value, std::min(min_, max_), std::max(min_, max_)));
}

void ScrollBar::SetMin(int min) {
    SetRange(min, max_);
}

void ScrollBar::SetMax(int max) {
    SetRange(min_, max);
}

void ScrollBar::SetRange(int min, int max) {
    min_ = std::clamp(min, kLowest, kHighest);
    max_ = std::clamp(max, kLowest, kHighest);
    Mirror();
    Store(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)));
}

void ScrollBar::SetSmallChange(int step) {
    smallChange_ = std::clamp(step, 1, kHighest);
    Mirror();
}

void ScrollBar::SetLargeChange(int step) {
    largeChange_ = std::clamp(step, 1, kHighest);
    Mirror();
}

void ScrollBar::Mirror() {
    const QSignalBlocker quiet(bar_);
    bar_.setRange(0, std::abs(max_ - min_));
    bar_.setSingleStep(smallChange_);
    bar_.setPageStep(largeChange_);
    bar_.setValue(std::abs(value_ - min_));
}

void ScrollBar::OnBarMoved(int position) {
    Store(max_ >= min_ ? min_ + position : min_ - position);
}

void ScrollBar::Store(int value) {
    if (value == value_)
        return;
    // The bar shows the new value before Change runs, so a handler sees a consistent control.
    value_ = value;
    Mirror();
    emit Change();
}

} // namespace dov
