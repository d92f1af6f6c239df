#pragma once
// The palette adjustment window's work. The entry edited is always the one LeftColour names at the
// moment of the call: palette index LeftColour - 1.
namespace dov {

class PaletteAdjust;

namespace paletteadjustbas {

// Sets the three bars from the entry's red, green and blue.
void LoadAdjustBars(PaletteAdjust& window);
// Shows the bars' colour, each component x 4, as the preview's background.
void ShowAdjustPreview(PaletteAdjust& window);
// Writes the bars into the entry, gives the palette to the tiles, refreshes every open window and
// redraws the palette window.
void ApplyAdjustBars(PaletteAdjust& window);

} // namespace paletteadjustbas
} // namespace dov
