#pragma once
// Controls are placed and sized in twips, the unit of the windows' layouts; the screen works in pixels.
#include <QWidget>
#include <utility>

namespace dov {

// Fifteen twips make one pixel.
constexpr int kTwipsPerPixel = 15;

// Pixels to twips; exact.
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Twips to whole pixels, rounded to the nearest, halves to even.
int TwipsToPixels(double twips);

// Places a control inside its parent: left, top, width and height in twips.
void PlaceTwips(QWidget& control, double left, double top, double width, double height);

// Moves a control inside its parent, keeping its size: left and top in twips.
void MoveTwips(QWidget& control, double left, double top);

// Makes a control inside parent, named (for tests and layouts) and placed in twips; args go to the
// control's constructor before the parent.
template <class Control, class... Args>
Control* MakeControl(QWidget* parent, const char* name, double left, double top, double width, double height,
                     Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    PlaceTwips(*control, left, top, width, height);
    return control;
}

} // namespace dov
