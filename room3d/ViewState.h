#pragma once
// The state of the 3D view: the current room and the camera. Its owner keeps it beyond the window, so
// that the turn of the camera and the last drag position carry over from one opening to the next.
#include <cstdint>

class QOpenGLContext;

namespace dov {

struct ViewState {
    int16_t CurrentRoom = 1; // 1-based room shown and listed
    double ViewX = 0;        // camera position on the first horizontal axis
    double ViewY = 0;        // camera height (level heights point down)
    int32_t ViewZ = 0;       // camera position on the second horizontal axis, whole units
    int16_t ViewAngle = 0;   // turn about the vertical axis in degrees, 0..360
    double ViewAngleRad = 0; // ViewAngle in radians, recomputed before each move
    int16_t MoveStep = 0;    // length of one move: 512 for a key, 128 for a drag event
    bool MouseHeld = false;  // a button went down on the drawing surface and has not come up
    float LastMouseX = 0;    // pointer position at the last handled drag event
    float LastMouseY = 0;
    double ViewPitch = 0; // look up (positive) or down in degrees, -89..89; 0 looks level
    float LookX = 0;      // pointer position at the last mouse-look move
    float LookY = 0;
    bool BothSides = false;                  // faces turning clockwise on screen are drawn too, not culled
    bool Wireframe = false;                  // faces drawn as their outlines
    bool Overlay = false;                    // frames per second and the camera drawn over the picture
    bool Lighting = false;                   // faces shaded from their vertices' Lighting values
    bool Smooth = false;                     // textures filtered and mipmapped
    QOpenGLContext* RenderContext = nullptr; // the picture's drawing context; null while none exists
};

} // namespace dov
