#include "OpenGLPicture.h"

#include "OGLheader.h"
#include "view3DRoombas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWindow>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

namespace dov {

namespace {

// How far, in pixels, the pointer may move between press and release of a click.
constexpr qreal kClickSlack = 4;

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

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

// The OpenGL window inside the picture's container. It fills the picture, so its mouse positions are the
// picture's; its input goes to the picture as the picture's own, where the view's handlers and key
// previews see it as they see every other widget's.
class PictureSurface : public QOpenGLWindow {
  public:
    PictureSurface(OpenGLPicture& picture, QOpenGLContext* share)
        : QOpenGLWindow(share, QOpenGLWindow::NoPartialUpdate), picture_(picture) {
        setFormat(OGLheader::PixelFormat());
    }

    // Draws a frame into the back buffer without showing it and reads it back.
    QImage Grab() {
        if (!isValid())
            return {};
        makeCurrent();
        picture_.DrawFrame();
        return grabFramebuffer();
    }

  protected:
    void initializeGL() override { picture_.SurfaceInitialized(); }
    void paintGL() override { picture_.SurfacePainted(); }
    void resizeGL(int, int) override {
        // The window may resize with no context current.
        if (!isValid())
            return;
        makeCurrent();
        emit picture_.Resized();
    }
    bool event(QEvent* event) override {
        if (!IsInput(event->type()))
            return QOpenGLWindow::event(event);
        const std::unique_ptr<QEvent> copy(event->clone());
        QApplication::sendEvent(&picture_, copy.get());
        event->setAccepted(copy->isAccepted());
        return true;
    }

  private:
    OpenGLPicture& picture_;
};

OpenGLPicture::OpenGLPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    MakeLoadingContext();
    surface_ = new PictureSurface(*this, loading_);
    container_ = QWidget::createWindowContainer(surface_, this);
    container_->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(container_);
    container_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container_);
    clock_.start();
}

OpenGLPicture::~OpenGLPicture() {
    // The contexts go with the children, after this object: tidy up while they still exist.
    ReleaseResources();
}

void OpenGLPicture::MakeLoadingContext() {
    auto* context = new QOpenGLContext(this);
    context->setFormat(OGLheader::PixelFormat());
    context->setShareContext(QOpenGLContext::globalShareContext());
    auto* offscreen = new QOffscreenSurface(nullptr, this);
    if (!context->create()) {
        delete context;
        delete offscreen;
        return;
    }
    offscreen->setFormat(context->format());
    offscreen->create();
    loading_ = context;
    offscreen_ = offscreen;
    OGLheader::TrackRenderContext(loading_);
}

QWindow* OpenGLPicture::Surface() const {
    return surface_;
}

QOpenGLContext* OpenGLPicture::context() const {
    return surface_->context();
}

void OpenGLPicture::makeCurrent() {
    if (surface_->isValid())
        surface_->makeCurrent();
}

void OpenGLPicture::doneCurrent() {
    if (surface_->isValid())
        surface_->doneCurrent();
}

bool OpenGLPicture::MakeLoadingCurrent() {
    return loading_ && loading_->makeCurrent(offscreen_);
}

void OpenGLPicture::DoneLoading() {
    // Objects changed in one context are seen complete in another only after the first has flushed.
    glFlush();
    loading_->doneCurrent();
}

void OpenGLPicture::RequestFrame() {
    surface_->update();
}

QImage OpenGLPicture::grabFramebuffer() {
    return surface_->Grab();
}

void OpenGLPicture::ReleaseResources() {
    if (resources_.Textures.empty() && resources_.Meshes.empty())
        return;
    if (!MakeLoadingCurrent()) {
        resources_ = {};
        return;
    }
    view3DRoombas::ReleaseResources(resources_);
    DoneLoading();
}

void OpenGLPicture::SurfaceInitialized() {
    OGLheader::TrackRenderContext(context());
    emit ContextReady();
}

void OpenGLPicture::SurfacePainted() {
    ++frames_;
    rate_.Frame(clock_.elapsed());
    DrawFrame();
}

void OpenGLPicture::DrawFrame() {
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
        QPainter painter(surface_);
        const QRect text = painter.fontMetrics().boundingRect(overlay_).adjusted(-4, -2, 4, 2);
        const QRect box(QPoint(4, 4), text.size());
        painter.fillRect(box, QColor(0, 0, 0, 160));
        painter.setPen(Qt::yellow);
        painter.drawText(box, Qt::AlignCenter, overlay_);
    }
    glPopClientAttrib();
    glPopAttrib();
}

bool OpenGLPicture::eventFilter(QObject* watched, QEvent* event) {
    // The container hands the focus on to the next control when its window has the keyboard already,
    // which would take the keys from the picture at every second click: the window keeps them.
    if (watched == container_ && event->type() == QEvent::FocusIn &&
        QGuiApplication::focusWindow() == surface_)
        return true;
    return QWidget::eventFilter(watched, event);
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
    // A click in the window reaches no widget on its way: take the focus as a clicked widget does, which
    // also brings the view's child window forward.
    if (!container_->hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position();
        clickable_ = true;
    }
    emit MouseDown(ButtonValue(event->button()), event->position().x(), event->position().y());
}

void OpenGLPicture::mouseMoveEvent(QMouseEvent* event) {
    // A pointer moved beyond a few pixels makes the press a drag, not a click.
    if (clickable_ && (event->position() - pressedAt_).manhattanLength() > kClickSlack)
        clickable_ = false;
    emit MouseMove(ButtonValue(event->buttons()), event->position().x(), event->position().y());
}

void OpenGLPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        clickable_ = false;
        emit DoubleClick(event->position().x(), event->position().y());
    } else
        mousePressEvent(event);
}

void OpenGLPicture::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(ButtonValue(event->button()), event->position().x(), event->position().y());
    if (event->button() == Qt::LeftButton && clickable_) {
        clickable_ = false;
        emit Click(event->position().x(), event->position().y(), event->modifiers() & Qt::ShiftModifier);
    }
}

} // namespace dov
