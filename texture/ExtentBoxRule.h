#pragma once
// The eighteen fields of a texture extent record that the editor's boxes show and edit, and the rule by
// which a box's text becomes a field's value.
#include <QString>

namespace dov {

struct TextureExtent;
class TextBox;

enum class FieldKind { Attribute, Tile, XPixel, YPixel, XMarker, YMarker };

struct ExtentField {
    FieldKind Kind = FieldKind::Attribute;
    int Corner = 0; // 1..4 for the corner fields, 0 for Attribute and Tile
};

// A field box of the editor and the field it edits.
struct FieldBox {
    TextBox* Box = nullptr;
    ExtentField Field;
};

int ReadField(const TextureExtent& extent, ExtentField field);
// value must lie in 0..LargestValue(field).
void WriteField(TextureExtent& extent, ExtentField field, int value);
// 65535 for the two 16-bit words (Attribute and Tile), 255 for the corner bytes: every value a field
// can hold, so that showing an extent never changes it.
int LargestValue(ExtentField field);

struct BoxRuleOutcome {
    int Value = 0;          // what the field takes
    bool ResetText = false; // the box's text is to become "0"
};

// The number at the start of text (0 when there is none) rounded to the nearest whole number, halves to
// even, when the number is above 0 and the rounded value fits the field; otherwise 0 and the box reads
// "0". Text after the leading number is left as typed ("12ab" stores 12), so that a number can be typed
// character by character ("2." on the way to "2.5").
BoxRuleOutcome ApplyBoxRule(const QString& text, int largest);

} // namespace dov
