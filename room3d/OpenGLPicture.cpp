#include "OpenGLPicture.h"

#include "OGLheader.h"
#include "view3DRoombas.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QWheelEvent>

namespace dov {

namespace {

int ButtonValue(Qt::MouseButtons buttons) {
    int value = 0;
    if (buttons & Qt::LeftButton)
        value += 1;
    if (buttons & Qt::RightButton)
        value += 2;
    if (buttons & Qt::MiddleButton)
        value += 4;
    return value;
}

} // namespace

OpenGLPicture::OpenGLPicture(QWidget* parent) : QOpenGLWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    // Every frame the view draws starts with its own clear; the frame before is kept until then.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    // Colour without alpha, as the pixel format asks: the cleared frame is opaque black wherever it is shown.
    setTextureFormat(GL_RGB8);
    clock_.start();
}

OpenGLPicture::~OpenGLPicture() {
    // The base class destroys the context after this object is gone: tidy up while it still exists.
    disconnect(contextGone_);
    ReleaseResources();
}

void OpenGLPicture::ReleaseResources() {
    if (resources_.Textures.empty() && resources_.Meshes.empty())
        return;
    if (!context()) {
        resources_ = {};
        return;
    }
    makeCurrent();
    view3DRoombas::ReleaseResources(resources_);
    doneCurrent();
}

void OpenGLPicture::ContextAboutToGo() {
    ReleaseResources();
}

void OpenGLPicture::initializeGL() {
    OGLheader::TrackRenderContext(context());
    disconnect(contextGone_);
    contextGone_ =
        connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &OpenGLPicture::ContextAboutToGo);
    emit ContextReady();
}

void OpenGLPicture::paintGL() {
    ++frames_;
    rate_.Frame(clock_.elapsed());
    emit Paint();
    if (!overlay_.isEmpty())
        DrawOverlay();
}

void OpenGLPicture::DrawOverlay() {
    // The painter sets and resets state of its own (depth test, blending, programs, buffers); the
    // view set its state up once, so all of it is saved and restored around the painter.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    {
        QPainter painter(this);
        const QRect text = painter.fontMetrics().boundingRect(overlay_).adjusted(-4, -2, 4, 2);
        const QRect box(QPoint(4, 4), text.size());
        painter.fillRect(box, QColor(0, 0, 0, 160));
        painter.setPen(Qt::yellow);
        painter.drawText(box, Qt::AlignCenter, overlay_);
    }
    glPopClientAttrib();
    glPopAttrib();
}

void OpenGLPicture::resizeGL(int, int) {
    emit Resized();
}

void OpenGLPicture::wheelEvent(QWheelEvent* event) {
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / 120;
    wheelAngle_ -= notches * 120;
    if (notches != 0)
        emit Wheel(notches, event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void OpenGLPicture::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(ButtonValue(event->button()), event->position().x(), event->position().y());
}

void OpenGLPicture::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(ButtonValue(event->buttons()), event->position().x(), event->position().y());
}

void OpenGLPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClick(event->position().x(), event->position().y());
    else
        mousePressEvent(event);
}

void OpenGLPicture::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(ButtonValue(event->button()), event->position().x(), event->position().y());
}

} // namespace dov
