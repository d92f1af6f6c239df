#include "OGLheader.h"

#include <QOpenGLContext>
#include <QSet>
#include <QSurfaceFormat>
#include <QWindow>

namespace dov::OGLheader {

namespace {

// Never freed: a context may end after static objects have been destroyed.
QSet<QOpenGLContext*>& Alive() {
    static auto* contexts = new QSet<QOpenGLContext*>;
    return *contexts;
}

} // namespace

QSurfaceFormat PixelFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // 16 colour bits as 5-6-5; the sizes are minimums, a deeper buffer is taken when offered.
    format.setRedBufferSize(5);
    format.setGreenBufferSize(6);
    format.setBlueBufferSize(5);
    format.setDepthBufferSize(16);
    return format;
}

void SetupPixelFormat(QWindow& surface) {
    surface.setFormat(PixelFormat());
}

void TrackRenderContext(QOpenGLContext* context) {
    if (!context || Alive().contains(context))
        return;
    Alive().insert(context);
    QObject::connect(context, &QObject::destroyed, [context] { Alive().remove(context); });
}

int LiveRenderContexts() {
    return static_cast<int>(Alive().size());
}

} // namespace dov::OGLheader
