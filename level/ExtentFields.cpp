/*
 * Reads and writes one extent field picked by kind and corner, gives each field's largest value
 * and its name, and lists all eighteen fields in record order. The list, the names and the
 * accessors share the same kind-and-corner pairs, so a caller can loop over
 * ExtentFieldsInRecordOrder and hand each entry to the other functions.
 */
#include "ExtentFields.h"

#include "LevelData.h"

namespace dov {

// Corner fields pass field.Corner straight to extent.Corner, so it must be 1..4 for those kinds;
// Attribute and Tile ignore it.
int ReadField(const TextureExtent& extent, ExtentField field) {
    switch (field.Kind) {
    case FieldKind::Attribute:
        return extent.Attribute;
    case FieldKind::Tile:
        return extent.Tile;
    case FieldKind::XPixel:
        return extent.Corner(field.Corner).XPixel;
    case FieldKind::YPixel:
        return extent.Corner(field.Corner).YPixel;
    case FieldKind::XMarker:
        return extent.Corner(field.Corner).XMarker;
    case FieldKind::YMarker:
        return extent.Corner(field.Corner).YMarker;
    }
    // Reached only for a FieldKind value outside the listed enumerators.
    return 0;
}

void WriteField(TextureExtent& extent, ExtentField field, int value) {
    // Corner fields keep only the low byte and the two words only the low 16 bits, so 300 written
    // to an XPixel becomes 44; this is why value must stay within LargestValue.
    const auto byte = static_cast<uint8_t>(value);
    switch (field.Kind) {
    case FieldKind::Attribute:
        extent.Attribute = static_cast<uint16_t>(value);
        break;
    case FieldKind::Tile:
        extent.Tile = static_cast<uint16_t>(value);
        break;
    case FieldKind::XPixel:
        extent.Corner(field.Corner).XPixel = byte;
        break;
    case FieldKind::YPixel:
        extent.Corner(field.Corner).YPixel = byte;
        break;
    case FieldKind::XMarker:
        extent.Corner(field.Corner).XMarker = byte;
        break;
    case FieldKind::YMarker:
        extent.Corner(field.Corner).YMarker = byte;
        break;
    }
}

int LargestValue(ExtentField field) {
    return field.Kind == FieldKind::Attribute || field.Kind == FieldKind::Tile ? 65535 : 255;
}

// Slots 0 and 1 hold the two words, then four kinds per corner fill 2 + 16 = 18 slots exactly;
// Corner2.XPixel lands at index 7.
std::array<ExtentField, 18> ExtentFieldsInRecordOrder() {
    std::array<ExtentField, 18> fields{};
    fields[0] = {FieldKind::Attribute, 0};
    fields[1] = {FieldKind::Tile, 0};
    std::size_t next = 2;
    for (int c = 1; c <= 4; ++c)
        for (FieldKind kind : {FieldKind::XMarker, FieldKind::XPixel, FieldKind::YMarker, FieldKind::YPixel})
            fields[next++] = {kind, c};
    return fields;
}

std::string ExtentFieldName(ExtentField field) {
    switch (field.Kind) {
    case FieldKind::Attribute:
        return "Attribute";
    case FieldKind::Tile:
        return "Tile";
    default:
        break;
    }
    // Any corner kind other than the first three falls to "YMarker".
    const char* name = field.Kind == FieldKind::XPixel    ? "XPixel"
                       : field.Kind == FieldKind::YPixel  ? "YPixel"
                       : field.Kind == FieldKind::XMarker ? "XMarker"
                                                          : "YMarker";
    return "Corner" + std::to_string(field.Corner) + "." + name;
}

} // namespace dov
