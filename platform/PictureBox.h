#pragma once
// A picture box: a control that keeps what is drawn on it in a persistent image and paints itself from
// that image. Drawing units are pixels of the image, which covers the control's inner area (inside its
// border). The image is also a device context (hDC) in the handle table the box is given, for the block
// transfers of Gdi.h.
#include "FileIO.h"
#include "GdiSurface.h"
#include "GdiTypes.h"

#include <QColor>
#include <QFrame>
#include <QImage>

namespace dov {

class Gdi;

class PictureBox : public QFrame, private DeviceSurface {
    Q_OBJECT

  public:
    // Classic mouse button values: MouseDown/MouseUp carry the one button, MouseMove all held ones.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

    // A picture box whose context lives in gdi, which must outlive it.
    explicit PictureBox(Gdi& gdi, QWidget* parent = nullptr);
    ~PictureBox() override;

    // Outer place and size in pixels, inside the parent.
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int pixels);
    void SetTop(int pixels);
    void SetWidth(int pixels);
    void SetHeight(int pixels);

    // Inner drawing area in pixels: the outer size less the border.
    int ScaleWidth() const { return contentsRect().width(); }
    int ScaleHeight() const { return contentsRect().height(); }

    // 0: no border; 1: a sunken 3D border two pixels wide.
    void SetBorderStyle(int style);

    // Setting the background colour clears the image to it.
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& colour);
    void Cls();

    // Drawing on the image, coordinates rounded to whole pixels (halves to even). A filled box covers
    // both corners; a line leaves out its end point. Nothing shows until Refresh or the next paint.
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    void PSet(double x, double y, const QColor& colour);

    // Paints the control from its image now: the part drawn since the last refresh, or all of it when
    // nothing was drawn.
    void Refresh();

    // With AutoSize on, loading a picture resizes the control to fit it.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }

    // Clears the image and draws the picture file at its top left; fails with the reason when the file
    // cannot be read or the picture has more than kMaxPicturePixels pixels (checked on its header).
    FileResult LoadPicture(const QString& path);
    // Writes the image as a bitmap file; false on failure.
    bool SavePicture(const QString& path) const;

    const QImage& Image() const;

    // The image as a device context of the box's table; valid while the picture box lives.
    HDC hDC();

  signals:
    void MouseDown(int button, double x, double y);
    void MouseMove(int button, double x, double y);
    void MouseUp(int button, double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage& SurfaceImage() override;
    void SurfaceChanged(const QRect& rect) override;
    // Notes image pixels drawn since the last refresh.
    void MarkDrawn(const QRect& rect);
    // The widget's area showing the given image pixels.
    QRect WidgetArea(const QRect& imageRect) const;
    void FitImage() const;
    QPointF ImagePosition(const QMouseEvent& event) const;

    // Follows the inner size lazily: a hidden control hears of its new size only when shown, but is
    // drawn on before that.
    mutable QImage image_;
    QColor backColor_{Qt::white};
    bool autoSize_ = false;
    Gdi& gdi_;
    HDC hdc_ = 0;
    QRect drawn_; // image pixels drawn since the last refresh
};

} // namespace dov
