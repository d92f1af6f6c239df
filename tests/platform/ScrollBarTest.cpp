// Scroll bar semantics: the range in either order, the value clamped into it, Change on every change.
#include "ScrollBar.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dov {
namespace {

// Steps run in order on a new bar; then its value, the number of Change signals and both limits
// are compared.
struct ScrollCase {
    std::string name;
    std::vector<std::function<void(ScrollBar&)>> steps;
    int value;
    int changes;
    int min;
    int max;
};

// Min, Max and Value build steps that call the matching setter with v.
auto Min(int v) {
    return [v](ScrollBar& bar) { bar.SetMin(v); };
}
auto Max(int v) {
    return [v](ScrollBar& bar) { bar.SetMax(v); };
}
auto Value(int v) {
    return [v](ScrollBar& bar) { bar.SetValue(v); };
}

TEST(ScrollBar, RangeAndValueRules) {
    // Changes count only moves of the value: clamping 80 to 50 by a new max counts, repeating a
    // value or a range that keeps it does not, and limits of 40000 are held to 16 bits as 32767
    // and -32768.
    const std::vector<ScrollCase> cases = {
        {"value above max is clamped", {Max(100), Value(150)}, 100, 1, 0, 100},
        {"value below min is clamped", {Min(5), Max(9), Value(-3)}, 5, 1, 5, 9},
        {"max below min runs reversed", {Min(10), Max(0), Value(4)}, 4, 2, 10, 0},
        {"a reversed range clamps the value", {Min(10), Max(0), Value(-5)}, 0, 2, 10, 0},
        {"new max below the value moves it", {Max(100), Value(80), Max(50)}, 50, 2, 0, 50},
        {"max of -1 pulls the value to 0", {Max(10), Value(3), Max(-1)}, 0, 2, 0, -1},
        {"min raised above the value moves it", {Max(10), Value(3), Min(10), Max(0)}, 10, 2, 10, 0},
        {"swap by max first", {Max(10), Value(3), Max(0), Min(10)}, 0, 2, 10, 0},
        {"the same value again is no change", {Max(10), Value(4), Value(4)}, 4, 1, 0, 10},
        {"a range that keeps the value is no change", {Max(10), Value(4), Max(4), Min(-4)}, 4, 1, -4, 4},
        {"limits stay within 16 bits", {Max(40000), Min(-40000)}, 0, 0, -32768, 32767},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bar per case, so counts and limits start from the defaults each time.
        ScrollBar bar(Qt::Vertical);
        int changes = 0;
        // Counts every Change signal the steps cause.
        QObject::connect(&bar, &ScrollBar::Change, [&] { ++changes; });
        for (const auto& step : c.steps)
            step(bar);
        EXPECT_EQ(bar.Value(), c.value);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(bar.Min(), c.min);
        EXPECT_EQ(bar.Max(), c.max);
    }
}

// Change is raised only once both the new max and the clamped value are in place, and the Qt
// slider returned by Bar already shows the value.
TEST(ScrollBar, ChangeSeesTheNewRangeAndValue) {
    ScrollBar bar(Qt::Horizontal);
    bar.SetMax(100);
    bar.SetValue(80);
    int seenValue = -1;
    int seenMax = -1;
    QObject::connect(&bar, &ScrollBar::Change, [&] {
        seenValue = bar.Value();
        seenMax = bar.Max();
    });
    bar.SetMax(50);
    EXPECT_EQ(seenValue, 50);
    EXPECT_EQ(seenMax, 50);
    EXPECT_EQ(bar.Bar().value(), 50);
}

// Add steps run from min towards max, so in the reversed range 10..0 they lower the value: 7, then
// 2, then 0 where the limit holds, and a subtract step raises it to 3.
TEST(ScrollBar, UserStepsRunFromMinTowardsMax) {
    ScrollBar bar(Qt::Horizontal);
    bar.SetMin(10);
    bar.SetMax(0);
    bar.SetSmallChange(3);
    bar.SetLargeChange(5);
    std::vector<int> seen;
    QObject::connect(&bar, &ScrollBar::Change, [&] { seen.push_back(bar.Value()); });
    bar.Bar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.Bar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.Bar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.Bar().triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(seen, (std::vector<int>{7, 2, 0, 3}));
}

} // namespace
} // namespace dov
