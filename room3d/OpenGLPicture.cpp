#include "OpenGLPicture.h"

#include "OGLheader.h"
#include "view3DRoombas.h"

#include <QMouseEvent>
#include <QOpenGLContext>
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
    emit Paint();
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
