#pragma once
// The set-up of the 3D view's benchmarks: a current compatibility context drawing into a picture-sized
// framebuffer with the view's textures of a level, released with everything it made.
#include "LevelData.h"
#include "ViewResources.h"
#include "ViewState.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

namespace dov::bench {

struct ViewTarget {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    ViewResources resources;
    bool ready = false; // the context exists and is current

    ViewTarget() = default;
    ViewTarget(const ViewTarget&) = delete;
    ViewTarget& operator=(const ViewTarget&) = delete;
    ~ViewTarget();

    // Makes the context current with a width x height framebuffer bound and the view set up for level;
    // false (and ready false) without OpenGL.
    bool Open(const LevelData& level, int width, int height);
};

// A camera in the middle of room, at half its height, turned 30 degrees.
ViewState CameraInRoom(const Room& room);

} // namespace dov::bench
