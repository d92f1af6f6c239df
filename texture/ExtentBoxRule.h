#pragma once
// The editor's field boxes and the rule by which a box's text becomes a field's value (the fields
// themselves are in ExtentFields.h).
#include "ExtentFields.h"

#include <QString>

namespace dov {

class TextBox;

// A field box of the editor and the field it edits.
struct FieldBox {
    TextBox* Box = nullptr;
    ExtentField Field;
};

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
