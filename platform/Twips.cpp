#include "Twips.h"

#include "NumberText.h"

#include <QWidget>
#include <algorithm>

namespace dov {

int TwipsToPixels(double twips) {
    // Far beyond any screen; keeps the conversion to int defined for absurd inputs.
    constexpr double kLimit = 1 << 24;
    return static_cast<int>(RoundHalfEven(std::clamp(twips / kTwipsPerPixel, -kLimit, kLimit)));
}

void PlaceTwips(QWidget& control, double left, double top, double width, double height) {
    control.setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(width)),
                        std::max(0, TwipsToPixels(height)));
}

void MoveTwips(QWidget& control, double left, double top) {
    control.move(TwipsToPixels(left), TwipsToPixels(top));
}

} // namespace dov
