#pragma once
// The two painting colours picked in the palette window: palette index + 1, so 1..256.
namespace dov {

struct PaintColours {
    int LeftColour = 1;   // left mouse button
    int RightColour = 255; // right mouse button
};

PaintColours& Colours();

} // namespace dov
