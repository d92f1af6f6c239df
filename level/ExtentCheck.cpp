// A texture extent's markers say on which side of its rectangle each corner lies: 1 the low side (left,
// top), 255 the high side (right, bottom). A corner among 1..3 with marker 0 stands for the low side when
// no corner has marker 1 on that axis, as the rectangle rule of every extent display takes it. An extent
// whose fourth corner lies at pixel (0, 0) is a triangle of corners 1..3.
#include "ExtentCheck.h"

#include <array>
#include <optional>
#include <string>

namespace dov {

namespace {

enum class Side { None, Low, High };

struct Axis {
    const char* name; // "x" or "y"
    const char* low;  // "left" or "top"
    const char* high; // "right" or "bottom"
    uint8_t ExtentCorner::*marker;
    uint8_t ExtentCorner::*pixel;
};

constexpr Axis kAxes[] = {{"x", "left", "right", &ExtentCorner::XMarker, &ExtentCorner::XPixel},
                          {"y", "top", "bottom", &ExtentCorner::YMarker, &ExtentCorner::YPixel}};

bool IsTriangle(const TextureExtent& e) {
    return e.Corner(4).XPixel == 0 && e.Corner(4).YPixel == 0;
}

// The side of each used corner on one axis.
std::array<Side, 4> Sides(const TextureExtent& e, int used, const Axis& axis) {
    bool anyLowMarker = false;
    for (int c = 1; c <= used; ++c)
        anyLowMarker = anyLowMarker || e.Corner(c).*axis.marker == 1;
    std::array<Side, 4> sides{};
    for (int c = 1; c <= used; ++c) {
        const uint8_t m = e.Corner(c).*axis.marker;
        sides[c - 1] = m == 1                              ? Side::Low
                       : m > 254                           ? Side::High
                       : m == 0 && c <= 3 && !anyLowMarker ? Side::Low
                                                           : Side::None;
    }
    return sides;
}

std::string Name(int k) {
    return "texture extent " + std::to_string(k);
}

// Why the markers give no rectangle on one axis: a side without a corner, or the high side before the
// low one (the rectangle rule takes the last corner of each side).
std::optional<std::string> NoRectangle(const TextureExtent& e, int k, int used, const Axis& axis,
                                       const std::array<Side, 4>& sides) {
    int low = 0, high = 0;
    for (int c = 1; c <= used; ++c) {
        if (sides[c - 1] == Side::Low)
            low = c;
        if (sides[c - 1] == Side::High)
            high = c;
    }
    if (low == 0)
        return Name(k) + " has no corner on its " + axis.low + " side (" + axis.name + " marker 1)";
    if (high == 0)
        return Name(k) + " has no corner on its " + axis.high + " side (" + axis.name + " marker 255)";
    const int lowPixel = e.Corner(low).*axis.pixel, highPixel = e.Corner(high).*axis.pixel;
    if (highPixel < lowPixel)
        return Name(k) + "'s " + axis.high + " side (" + axis.name + " " + std::to_string(highPixel) +
               ") lies before its " + axis.low + " side (" + axis.name + " " + std::to_string(lowPixel) + ")";
    return std::nullopt;
}

// Why the corners are not the rectangle or triangle the markers describe.
std::optional<std::string> OffShape(const TextureExtent& e, int k, int used,
                                    const std::array<std::array<Side, 4>, 2>& sides) {
    if (used == 3 && (e.Corner(4).XMarker != 0 || e.Corner(4).YMarker != 0))
        return Name(k) + "'s corner 4 lies at pixel (0, 0), so it is drawn as a triangle, but its markers (" +
               std::to_string(e.Corner(4).XMarker) + ", " + std::to_string(e.Corner(4).YMarker) +
               ") make it a corner of the rectangle";
    for (std::size_t a = 0; a < 2; ++a) {
        const Axis& axis = kAxes[a];
        for (int c = 1; c <= used; ++c)
            if (sides[a][c - 1] == Side::None)
                return Name(k) + "'s corner " + std::to_string(c) + " has " + axis.name + " marker " +
                       std::to_string(e.Corner(c).*axis.marker) + ", on neither side (1 " + axis.low +
                       ", 255 " + axis.high + ")";
        for (int c = 1; c <= used; ++c)
            for (int d = c + 1; d <= used; ++d)
                if (sides[a][c - 1] == sides[a][d - 1] && e.Corner(c).*axis.pixel != e.Corner(d).*axis.pixel)
                    return Name(k) + "'s corners " + std::to_string(c) + " and " + std::to_string(d) +
                           " are both on its " + (sides[a][c - 1] == Side::Low ? axis.low : axis.high) +
                           " side, but at " + axis.name + " " + std::to_string(e.Corner(c).*axis.pixel) +
                           " and " + std::to_string(e.Corner(d).*axis.pixel);
    }
    for (int c = 1; c <= used; ++c)
        for (int d = c + 1; d <= used; ++d)
            if (sides[0][c - 1] == sides[0][d - 1] && sides[1][c - 1] == sides[1][d - 1])
                return Name(k) + "'s corners " + std::to_string(c) + " and " + std::to_string(d) +
                       " are the same corner of its rectangle (" +
                       (sides[1][c - 1] == Side::Low ? "top " : "bottom ") +
                       (sides[0][c - 1] == Side::Low ? "left" : "right") + ")";
    return std::nullopt;
}

} // namespace

void CheckExtent(const TextureExtent& e, int k, int tiles, std::vector<Problem>& problems) {
    ProblemPlace place;
    place.Extent = k;
    if (e.Tile >= tiles) {
        place.Tile = e.Tile + 1;
        problems.push_back({ProblemKind::ExtentTilePastCount, Severity::Error, place,
                            Name(k) + " lies on tile " + std::to_string(e.Tile + 1) + " (stored " +
                                std::to_string(e.Tile) + "), but the level has " + std::to_string(tiles) +
                                " tiles"});
        place.Tile = 0;
    }
    const int used = IsTriangle(e) ? 3 : 4;
    const std::array<std::array<Side, 4>, 2> sides = {Sides(e, used, kAxes[0]), Sides(e, used, kAxes[1])};
    for (std::size_t a = 0; a < 2; ++a)
        if (auto why = NoRectangle(e, k, used, kAxes[a], sides[a])) {
            problems.push_back({ProblemKind::ExtentNoRectangle, Severity::Error, place, *why});
            return;
        }
    if (auto why = OffShape(e, k, used, sides))
        problems.push_back({ProblemKind::ExtentCornersOffShape, Severity::Warning, place, *why});
}

} // namespace dov
