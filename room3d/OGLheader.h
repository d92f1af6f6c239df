#pragma once
// The OpenGL 1.1 and GLU entry points of the 3D view, the pixel format its drawing surface asks for, and
// the count of rendering contexts that the view's surfaces hold (drawing and loading contexts alike).
#include <GL/glu.h>
#include <QtGui/qopengl.h>

class QOpenGLContext;
class QSurfaceFormat;
class QWindow;

namespace dov::OGLheader {

// The format of the drawing surface: double buffered, at least 16 colour bits and 16 depth bits, with
// the fixed-function pipeline (client-side array state, immediate mode).
QSurfaceFormat PixelFormat();

// Asks the surface for PixelFormat before its context is made.
void SetupPixelFormat(QWindow& surface);

// Counts context as alive until it is destroyed; counting the same context twice has no effect.
void TrackRenderContext(QOpenGLContext* context);

// How many tracked contexts are alive.
int LiveRenderContexts();

} // namespace dov::OGLheader
