#pragma once
// The work of the texture extent editor: showing an extent as numbers, picture and outline, the box
// rule that writes typed values into the extent, adding an extent and undoing the edits of one.
#include <QRect>

namespace dov {

class EditTextExtents;

namespace TextExtentInfo {

// Shows extent n: its rectangle (width and height boxes), its fields, its preview and its outline. The
// record as it stands now is kept for "Undo Change".
void ShowExtentInEditor(EditTextExtents& window, int n);

// Writes the extent number and every field of extent n into the boxes; each box's change runs the box
// rule, which writes the same value back. Without such an extent the field boxes are emptied and
// disabled.
void FillExtentFields(EditTextExtents& window, int n);

// Copies the extent's rectangle from its tile into Picture1, sized to the rectangle and centred in
// Picture2. An extent that cannot be shown leaves Picture1 empty.
void DrawEditorPreview(EditTextExtents& window);

// The box rule for field box `index` (0..17 of FieldBoxes): its value goes into extent EditExtent at
// once, or the box turns to "0" and the field to 0.
void ApplyBoxRule(EditTextExtents& window, int index);

// Appends a new extent covering the whole of tile number 0 and shows it.
void AddExtent(EditTextExtents& window);

// Puts back the record of EditExtent as it stood when it was last shown, and shows it.
void UndoChange(EditTextExtents& window);

} // namespace TextExtentInfo
} // namespace dov
