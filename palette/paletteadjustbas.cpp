/*
 * Connects the adjustment window's three bars to the palette entry named by LeftColour.
 * LoadAdjustBars copies that entry into the bars, ShowAdjustPreview paints the bars' colour scaled
 * to bytes, and ApplyAdjustBars pushes a PaletteCommand holding a changed copy of the whole
 * palette. Each call looks up LeftColour again, so picking another colour in the palette window
 * changes which entry the next call uses.
 */
#include "paletteadjustbas.h"

#include "ChildWindow.h"
#include "LevelCommands.h"
#include "LevelDocument.h"
#include "PaletteAdjust.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TileImage.h"
#include "WindowRegistry.h"

namespace dov::paletteadjustbas {

namespace {

// The entry LeftColour names, or null when LeftColour is no colour number.
const PaletteEntry* EditedEntry(const LevelDocument& doc) {
    const int colour = doc.Colours().LeftColour;
    if (colour < 1 || colour > 256)
        return nullptr;
    return &doc.Level().PaletteColour(colour);
}

} // namespace

void LoadAdjustBars(PaletteAdjust& window) {
    const PaletteEntry* entry = EditedEntry(window.Doc());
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
    LevelDocument& doc = window.Doc();
    const int colour = doc.Colours().LeftColour;
    if (!EditedEntry(doc))
        return;
    // The edit is made on a copy, and the document changes only through the pushed command, so the
    // edit can be undone.
    std::array<PaletteEntry, 256> palette = doc.Level().Palette;
    PaletteEntry& entry = palette.at(static_cast<std::size_t>(colour - 1));
    entry.r = static_cast<uint8_t>(window.HScroll1->Value());
    entry.g = static_cast<uint8_t>(window.HScroll2->Value());
    entry.b = static_cast<uint8_t>(window.HScroll3->Value());
    // An Apply that leaves every component as it was pushes no command, so the undo list gets no
    // empty step.
    if (palette != doc.Level().Palette)
        doc.Push(new PaletteCommand(doc, palette, "Adjust Palette"));
}

} // namespace dov::paletteadjustbas
