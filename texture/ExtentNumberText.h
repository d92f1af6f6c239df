#pragma once
// Reading an extent number that the user typed into a box.
#include <QString>
#include <optional>

namespace dov {

// The number at the start of text (0 when there is none: "12abc" gives 12), rounded to the nearest whole
// number with halves to even, when it lies in 1..count. Nothing for an empty text or any other number.
std::optional<int> TypedExtentNumber(const QString& text, int count);

} // namespace dov
