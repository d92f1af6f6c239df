/*
 * Prepares an offscreen OpenGL context, a framebuffer with a depth buffer, and the 3D view's
 * resources for one level, and releases them again. Open must succeed first, because the
 * destructor releases nothing while ready is false.
 */
#include "ViewTarget.h"

#include "OGLheader.h"
#include "view3DRoombas.h"

namespace dov::bench {

ViewTarget::~ViewTarget() {
    if (!ready)
        return;
    // OpenGL objects can only be deleted while their own context is current, so the context is
    // made current again before the resources and the framebuffer go.
    context.makeCurrent(&surface);
    view3DRoombas::ReleaseResources(resources);
    target.reset();
    context.doneCurrent();
}

bool ViewTarget::Open(const LevelData& level, int width, int height) {
    surface.setFormat(OGLheader::PixelFormat());
    surface.create();
    context.setFormat(OGLheader::PixelFormat());
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    target = std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::Depth);
    target->bind();
    view3DRoombas::SetUpRenderContext(resources, level, width, height);
    ready = true;
    return true;
}

// The room's y coordinate becomes the camera's ViewZ, because level rooms keep their depth axis in
// y.
ViewState CameraInRoom(const Room& room) {
    ViewState camera;
    camera.ViewX = room.x;
    camera.ViewZ = room.y;
    camera.ViewY = (room.floor + room.ceiling) / 2;
    camera.ViewAngle = 30;
    return camera;
}

} // namespace dov::bench
