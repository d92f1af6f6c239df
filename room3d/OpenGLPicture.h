#pragma once
// The drawing surface of the 3D view (Picture1): a widget holding an OpenGL window in a window container,
// so that a new frame is shown without the main window being composited again. The widget reports the
// window's mouse events with classic button values and passes its keys on as its own.
//
// Two contexts share their objects: a loading context, made with the widget and current on an offscreen
// surface, that holds the view's textures and vertex buffers from the opening on; and the window's
// drawing context, made when the window is first shown. The drawing context sets up its own state
// (ContextReady) and draws with the shared objects; the widget deletes the objects it holds in the
// loading context before the contexts go.
#include "FrameRate.h"
#include "ViewResources.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>

class QOffscreenSurface;
class QOpenGLContext;
class QWindow;

namespace dov {

class PictureSurface;

class OpenGLPicture : public QWidget {
    Q_OBJECT
  public:
    explicit OpenGLPicture(QWidget* parent = nullptr);
    ~OpenGLPicture() override;

    // Textures and buffers made in the contexts.
    ViewResources& Resources() { return resources_; }
    const ViewResources& Resources() const { return resources_; }
    // Frames drawn since the surface was made.
    int FramesPainted() const { return frames_; }
    // Frames drawn in the second up to the latest frame.
    int FramesPerSecond() const { return rate_.PerSecond(); }
    // A line drawn over the top left corner of every frame after the view's drawing; none when empty.
    void SetOverlayText(const QString& text) { overlay_ = text; }
    const QString& OverlayText() const { return overlay_; }

    // The window drawn into.
    QWindow* Surface() const;
    // The drawing context: null until the window is first shown.
    QOpenGLContext* context() const;
    // The loading context that the drawing context shares with; null when no OpenGL context can be made.
    QOpenGLContext* LoadingContext() const { return loading_; }
    // Makes the drawing context current (when it exists) and releases it.
    void makeCurrent();
    void doneCurrent();
    // Makes the loading context current on its offscreen surface; false when there is none.
    bool MakeLoadingCurrent();
    // Finishes the loading context's work, so that the drawing context sees it, and releases it.
    void DoneLoading();
    // Asks for a new frame.
    void RequestFrame();
    // Draws the current frame again and reads it back; null before the window has a context.
    QImage grabFramebuffer();
    // Deletes the textures and buffers of Resources.
    void ReleaseResources();

  signals:
    // A new drawing context is current: set up its state.
    void ContextReady();
    // The drawing context is current and the frame is to be drawn.
    void Paint();
    // Button values: 1 left, 2 right, 4 middle; a move reports every held button, added.
    void MouseDown(int button, double x, double y);
    void MouseMove(int button, double x, double y);
    void MouseUp(int button, double x, double y);
    // A double click of the left button.
    void DoubleClick(double x, double y);
    // The left button went down and up again at about one point: shift when Shift was held.
    void Click(double x, double y, bool shift);
    // The surface changed size; the drawing context is current.
    void Resized();
    // The wheel turned by notches (positive away from the user); shift when Shift was held.
    void Wheel(int notches, bool shift);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    friend class PictureSurface;
    void MakeLoadingContext();
    // The window's steps, its drawing context current.
    void SurfaceInitialized();
    void SurfacePainted();
    void DrawFrame();
    // Paints the overlay line over the frame, leaving the view's fixed OpenGL state as it was.
    void DrawOverlay();

    PictureSurface* surface_ = nullptr;
    QWidget* container_ = nullptr;
    QOpenGLContext* loading_ = nullptr;
    QOffscreenSurface* offscreen_ = nullptr;
    ViewResources resources_;
    int frames_ = 0;
    QElapsedTimer clock_;
    FrameRate rate_;
    QString overlay_;
    int wheelAngle_ = 0;     // eighths of a degree turned and not yet a whole notch
    QPointF pressedAt_;      // where the left button last went down
    bool clickable_ = false; // the left button is down and has not moved away nor double-clicked
};

} // namespace dov
