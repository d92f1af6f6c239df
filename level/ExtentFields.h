#pragma once
// The eighteen fields of a texture extent record one by one: their names, the values each can hold, and
// reading and writing one of them. Shared by the extent editor's boxes and lvxtool's extent tables.
#include <array>
#include <string>

namespace dov {

struct TextureExtent;

enum class FieldKind { Attribute, Tile, XPixel, YPixel, XMarker, YMarker };

struct ExtentField {
    FieldKind Kind = FieldKind::Attribute;
    int Corner = 0; // 1..4 for the corner fields, 0 for Attribute and Tile
};

int ReadField(const TextureExtent& extent, ExtentField field);
// value must lie in 0..LargestValue(field).
void WriteField(TextureExtent& extent, ExtentField field, int value);
// 65535 for the two 16-bit words (Attribute and Tile), 255 for the corner bytes: every value a field
// can hold, so that showing an extent never changes it.
int LargestValue(ExtentField field);

// Every field in record order: Attribute, Tile, then corners 1..4 with XMarker, XPixel, YMarker, YPixel.
std::array<ExtentField, 18> ExtentFieldsInRecordOrder();
// The field's name: "Attribute", "Tile", or the corner and the corner field's name ("Corner2.XPixel").
std::string ExtentFieldName(ExtentField field);

} // namespace dov
