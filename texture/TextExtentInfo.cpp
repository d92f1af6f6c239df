/*
 * Carries out the texture extent editor's actions on an EditTextExtents window, reading the level
 * through the window's document. ShowExtentInEditor is the central path. It computes the extent's
 * bounds, fills the size and field boxes, records the undo snapshot, copies the rectangle into
 * Picture1, outlines it and makes the preview view follow. Edits never change the level directly:
 * ApplyBoxRule, AddExtent and UndoChange each push a command onto the document, with ApplyingBox
 * held true for the push. An unchanged record pushes nothing, so showing an extent adds no undo
 * step.
 */
#include "TextExtentInfo.h"

#include "EditTextExtents.h"
#include "ExtentUsageStrip.h"
#include "Gdi.h"
#include "LevelCommands.h"
#include "LevelDocument.h"
#include "NumberText.h"
#include "OutlineExtent.h"
#include "PageBitmaps.h"
#include "PictureBox.h"
#include "PreviewView.h"
#include "ShellHost.h"
#include "TextBox.h"

#include <QScopedValueRollback>

namespace dov::TextExtentInfo {
namespace {

// The new extent of "Add": a quadrilateral over the whole of tile number 0. Corner 2's YMarker is 0.
TextureExtent NewExtent() {
    TextureExtent extent;
    extent.Attribute = 0;
    extent.Tile = 0;
    extent.Corner(1) = {1, 0, 1, 0};
    extent.Corner(2) = {255, 255, 0, 0};
    extent.Corner(3) = {255, 255, 255, 255};
    extent.Corner(4) = {1, 0, 255, 255};
    return extent;
}

} // namespace

void ShowExtentInEditor(EditTextExtents& window, int n) {
    const LevelData& level = window.Doc().Level();
    // Bounds come first because DrawEditorPreview and OutlineExtent both read window.ExtentBounds.
    window.ExtentBounds = FindExtentBounds(window.Doc(), n);
    window.UsageStrip->Show(n);
    window.Text11->SetText(PlainNumber(window.ExtentBounds.Width));
    window.Text12->SetText(PlainNumber(window.ExtentBounds.Height));
    // An UndoExtent of 0 means there is no snapshot, and UndoChange then does nothing.
    window.UndoExtent = level.TextureExtents.contains(n) ? n : 0;
    if (window.UndoExtent)
        window.UndoRecord = level.TextureExtents(n);
    FillExtentFields(window, n);
    DrawEditorPreview(window);
    if (level.TextureExtents.contains(n)) {
        OutlineExtent(level.TextureExtents(n), window.ExtentBounds, *window.Picture1);
        window.Picture1->Refresh();
    }
    // This runs last, so the view resizes to the picture after it has been drawn and outlined.
    window.Preview->Follow();
}

void FillExtentFields(EditTextExtents& window, int n) {
    const LevelData& level = window.Doc().Level();
    const bool present = level.TextureExtents.contains(n);
    // Without the extent, the number box is emptied as well as the field boxes.
    window.Text21->SetText(present ? PlainNumber(n) : QString());
    for (const FieldBox& field : window.FieldBoxes) {
        field.Box->setEnabled(present);
        // The extent is read anew for every box: each assignment runs the box rule, which writes back.
        field.Box->SetText(present ? PlainNumber(ReadField(level.TextureExtents(n), field.Field))
                                   : QString());
    }
}

void DrawEditorPreview(EditTextExtents& window) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    PictureBox& preview = *window.Picture1;
    const PictureBox& frame = *window.Picture2;
    preview.SetHeight(bounds.Height);
    preview.SetWidth(bounds.Width);
    // Centred in its frame; a large rectangle reaches past the frame's edges.
    preview.SetTop((frame.Height() - bounds.Height) / 2);
    preview.SetLeft((frame.Width() - bounds.Width) / 2);
    // Pixels are copied only for valid bounds, from the rectangle's Left and Top on the bounds'
    // page.
    if (bounds.Valid())
        window.Services().Graphics().BitBlt(preview.hDC(), 0, 0, bounds.Width, bounds.Height,
                                            window.Host().Bitmaps().PageDC(bounds.Page), bounds.Left,
                                            bounds.Top, SRCCOPY);
    preview.Refresh();
}

void ApplyBoxRule(EditTextExtents& window, int index) {
    LevelDocument& doc = window.Doc();
    const LevelData& level = doc.Level();
    // For a bad index or a missing extent, the call returns with both the level and the box's text
    // left untouched.
    if (index < 0 || index >= static_cast<int>(window.FieldBoxes.size()) ||
        !level.TextureExtents.contains(window.EditExtent))
        return;
    const FieldBox& field = window.FieldBoxes[static_cast<std::size_t>(index)];
    // The rule checks the typed text against the field's largest value and returns the value to
    // store and whether the box should read "0".
    const BoxRuleOutcome outcome = dov::ApplyBoxRule(field.Box->Text(), LargestValue(field.Field));
    TextureExtent record = level.TextureExtents(window.EditExtent);
    WriteField(record, field.Field, outcome.Value);
    // Showing an extent writes every box back unchanged: only a real change is an edit. Consecutive
    // changes of one box merge into one step.
    if (!(record == level.TextureExtents(window.EditExtent))) {
        // ApplyingBox is true only while the command is pushed, and it returns to its earlier
        // value when the scope ends, even if Push throws.
        const QScopedValueRollback<bool> applying(window.ApplyingBox, true);
        doc.Push(new ExtentCommand(doc, window.EditExtent, record, "Edit Extent", index));
    }
    if (outcome.ResetText)
        field.Box->SetText("0");
}

void AddExtent(EditTextExtents& window) {
    LevelDocument& doc = window.Doc();
    const QScopedValueRollback<bool> applying(window.ApplyingBox, true);
    doc.Push(new AddExtentCommand(doc, NewExtent()));
    // After the push, the count includes the new extent; with 1-based numbers that count is the
    // new extent's number.
    window.EditExtent = doc.Level().TextureExtents.size();
    ShowExtentInEditor(window, window.EditExtent);
}

void UndoChange(EditTextExtents& window) {
    LevelDocument& doc = window.Doc();
    const LevelData& level = doc.Level();
    // A snapshot is restored only onto the extent it was taken from, and only while that extent
    // still exists.
    if (window.UndoExtent == 0 || window.UndoExtent != window.EditExtent ||
        !level.TextureExtents.contains(window.EditExtent))
        return;
    // An equal record pushes no command. Showing the extent again either way takes a fresh
    // snapshot.
    if (!(level.TextureExtents(window.EditExtent) == window.UndoRecord)) {
        const QScopedValueRollback<bool> applying(window.ApplyingBox, true);
        doc.Push(new ExtentCommand(doc, window.EditExtent, window.UndoRecord, "Undo Change"));
    }
    ShowExtentInEditor(window, window.EditExtent);
}

} // namespace dov::TextExtentInfo
