/*
 * Reads a typed extent number, rounding halves to even, and takes it only within 1..count: "2.5"
 * gives 2.
 */
#include "ExtentNumberText.h"

#include "NumberText.h"

namespace dov {

std::optional<int> TypedExtentNumber(const QString& text, int count) {
    if (text.isEmpty())
        return std::nullopt;
    const int64_t number = RoundHalfEven(Val(text));
    if (number < 1 || number > count)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace dov
