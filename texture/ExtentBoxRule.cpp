#include "ExtentBoxRule.h"

#include "LevelData.h"
#include "NumberText.h"

namespace dov {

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
    return 0;
}

void WriteField(TextureExtent& extent, ExtentField field, int value) {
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

BoxRuleOutcome ApplyBoxRule(const QString& text, int largest) {
    const double number = Val(text);
    // The rounded value decides: 255.5 rounds to 256, which a byte cannot hold.
    const int64_t rounded = RoundHalfEven(number);
    if (number > 0 && rounded <= largest)
        return {static_cast<int>(rounded), false};
    return {0, true};
}

} // namespace dov
