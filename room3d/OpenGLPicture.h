#pragma once
// The drawing surface of the 3D view (Picture1): an OpenGL widget that holds the view's textures and
// vertex buffers in its context and reports its mouse events with classic button values.
//
// The widget makes its context when first shown and makes a new one when it moves to another top-level
// window. Before a context goes, the surface deletes its own textures and buffers (the program's contexts
// share their objects, so nothing would end with the context); a new context is announced with
// ContextReady so that the view sets it up again.
#include "FrameRate.h"
#include "ViewResources.h"

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QString>

namespace dov {

class OpenGLPicture : public QOpenGLWidget {
    Q_OBJECT
  public:
    explicit OpenGLPicture(QWidget* parent = nullptr);
    ~OpenGLPicture() override;

    // Textures and buffers made in the current context.
    ViewResources& Resources() { return resources_; }
    const ViewResources& Resources() const { return resources_; }
    // Frames drawn since the surface was made.
    int FramesPainted() const { return frames_; }
    // Frames drawn in the second up to the latest frame.
    int FramesPerSecond() const { return rate_.PerSecond(); }
    // A line drawn over the top left corner of every frame after the view's drawing; none when empty.
    void SetOverlayText(const QString& text) { overlay_ = text; }
    const QString& OverlayText() const { return overlay_; }
    // Deletes the textures and buffers of Resources in this surface's context.
    void ReleaseResources();

  signals:
    // A new context is current: set it up.
    void ContextReady();
    // The context is current and the frame is to be drawn.
    void Paint();
    // Button values: 1 left, 2 right, 4 middle; a move reports every held button, added.
    void MouseDown(int button, double x, double y);
    void MouseMove(int button, double x, double y);
    void MouseUp(int button, double x, double y);
    // A double click of the left button.
    void DoubleClick(double x, double y);
    // The surface changed size; its context is current.
    void Resized();
    // The wheel turned by notches (positive away from the user); shift when Shift was held.
    void Wheel(int notches, bool shift);

  protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int width, int height) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void ContextAboutToGo();
    // Paints the overlay line over the frame, leaving the view's fixed OpenGL state as it was.
    void DrawOverlay();

    ViewResources resources_;
    QMetaObject::Connection contextGone_;
    int frames_ = 0;
    QElapsedTimer clock_;
    FrameRate rate_;
    QString overlay_;
    int wheelAngle_ = 0; // eighths of a degree turned and not yet a whole notch
};

} // namespace dov
