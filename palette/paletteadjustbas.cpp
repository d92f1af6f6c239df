#include "paletteadjustbas.h"

#include "ChildWindow.h"
#include "LevelFile.h"
#include "PaintColours.h"
#include "PaletteAdjust.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TileStore.h"
#include "WindowRegistry.h"

namespace dov::paletteadjustbas {

namespace {

// The entry LeftColour names, or null when LeftColour is no colour number.
PaletteEntry* EditedEntry() {
    const int colour = Colours().LeftColour;
    if (colour < 1 || colour > 256)
        return nullptr;
    return &CurrentLevel().PaletteColour(colour);
}

} // namespace

void LoadAdjustBars(PaletteAdjust& window) {
    const PaletteEntry* entry = EditedEntry();
    if (!entry)
        return;
    // A component above 63 shows as 63, the bars' end.
    window.HScroll1->SetValue(entry->r);
    window.HScroll2->SetValue(entry->g);
    window.HScroll3->SetValue(entry->b);
}

void ShowAdjustPreview(PaletteAdjust& window) {
    window.Picture1->SetBackColor(QColor(ComponentToByte(window.HScroll1->Value()),
                                         ComponentToByte(window.HScroll2->Value()),
                                         ComponentToByte(window.HScroll3->Value())));
}

void ApplyAdjustBars(PaletteAdjust& window) {
    PaletteEntry* entry = EditedEntry();
    if (!entry)
        return;
    entry->r = static_cast<uint8_t>(window.HScroll1->Value());
    entry->g = static_cast<uint8_t>(window.HScroll2->Value());
    entry->b = static_cast<uint8_t>(window.HScroll3->Value());
    ApplyPaletteToTiles();
    RefreshOpenWindows();
    if (ChildWindow* palette = Registry().Window(RegistryEntry::Palette))
        palette->do_dirty();
}

} // namespace dov::paletteadjustbas
