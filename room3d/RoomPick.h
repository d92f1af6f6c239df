#pragma once
// Which face the 3D view shows at a point of its picture, found by casting a ray from the camera through
// the point against the faces drawn (culled faces, unless both sides are drawn, and faces with missing
// vertices are not hit).
#include "LevelData.h"
#include "ViewState.h"

#include <QString>
#include <optional>

namespace dov {

struct PickedFace {
    int16_t Room = 0;     // 1-based
    bool Quad = false;    // a rectangle, or a triangle
    int Index = 0;        // 1-based within the room's rectangles or triangles
    uint16_t Texture = 0; // stored texture number: extent Texture + 1
    // The key of the face's node in the room's contents tree.
    QString TreeKey() const;
};

// The nearest face under pixel (x, y) of a width x height picture, seen from state's camera with the
// view's perspective; the whole level, or only room `room` when it is not 0. Nothing when the ray meets
// no face.
std::optional<PickedFace> PickFace(const LevelData& level, const ViewState& state, int16_t room, double x,
                                   double y, int width, int height);

} // namespace dov
