#include "ExtentBoxRule.h"

#include "NumberText.h"

namespace dov {

BoxRuleOutcome ApplyBoxRule(const QString& text, int largest) {
    const double number = Val(text);
    // The rounded value decides: 255.5 rounds to 256, which a byte cannot hold.
    const int64_t rounded = RoundHalfEven(number);
    if (number > 0 && rounded <= largest)
        return {static_cast<int>(rounded), false};
    return {0, true};
}

} // namespace dov
