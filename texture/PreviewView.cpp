/*
 * Shows a PictureBox's pixels enlarged inside a scroll area, using a zoom chosen in a combo box
 * that sits beside the horizontal scroll bar. The source box is hidden and only read from: an
 * inner widget draws the source's visible area stretched to its own size, with no smoothing.
 * Follow works out the factor with Scale and resizes that inner widget, so the stretch equals the
 * zoom. Follow has to run again whenever the source changes size or pixels. A change of the zoom
 * box calls Follow through its connection, and Ctrl+wheel only moves the box's index.
 */
#include "PreviewView.h"

#include "GuardedHandler.h"
#include "PictureBox.h"

#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace dov {
namespace {

// The source's pixels drawn enlarged, square pixels without smoothing, as a pixel editor shows them.
class ScaledPicture : public QWidget {
  public:
    // Only a reference is kept, so the source must outlive this widget.
    explicit ScaledPicture(const PictureBox& source) : source_(source) { setObjectName("PreviewPicture"); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QImage& image = source_.Image();
        const QSize shown = source_.size();
        // Only the part of the image that the box's present size covers is drawn, stretched over
        // this widget, whose size Follow sets to that area times the scale.
        painter.drawImage(rect(), image, QRect(QPoint(0, 0), shown));
    }

  private:
    const PictureBox& source_;
};

} // namespace

PreviewView::PreviewView(PictureBox& source, QWidget& frame, Dialogs& dialogs)
    : QScrollArea(&frame), source_(source) {
    setObjectName("PreviewView");
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Mid);
    // The inner widget keeps the size Follow gives it instead of being fitted to the viewport, so
    // scroll bars appear once it is larger than the view.
    setWidgetResizable(false);
    // The row of the horizontal scroll bar always shows, since it holds the zoom box.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(new ScaledPicture(source_));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName("PreviewZoom");
    zoomBox_->addItems({"Fit", "1x", "2x", "4x"});
    zoomBox_->setCurrentIndex(kOne);
    zoomBox_->setToolTip("Zoom of the preview");
    // The box is four pixels taller than the scroll bar's preferred height, so it fills the bar's
    // row.
    zoomBox_->setFixedHeight(horizontalScrollBar()->sizeHint().height() + 4);
    addScrollBarWidget(zoomBox_, Qt::AlignLeft);
    // A failure inside Follow is reported through dialogs instead of escaping the signal.
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, Guarded(dialogs, [this] { Follow(); }));
    setGeometry(frame.rect());
    // The source stays hidden; its image is still read on each paint of the inner widget.
    source_.hide();
}

double PreviewView::Scale() const {
    switch (zoomBox_->currentIndex()) {
    case kTwo:
        return 2;
    case kFour:
        return 4;
    // Example: a 64 x 32 source in a 400 x 300 viewport gives min(6.25, 9.375) = 6.25. A
    // 2000-pixel-wide source in 100 pixels of room would give 0.05, which is raised to 1/16.
    case kFit: {
        const QSize size = source_.size();
        // An empty source gives 1, which avoids dividing by a zero width or height.
        if (size.isEmpty())
            return 1;
        const QSize room = viewport()->size();
        return std::max(std::min(static_cast<double>(room.width()) / size.width(),
                                 static_cast<double>(room.height()) / size.height()),
                        1.0 / 16);
    }
    default:
        return 1;
    }
}

void PreviewView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y();
    // Only the sign counts, so each event moves one entry, clamped at both ends. From Fit,
    // scrolling further down changes nothing.
    if (steps != 0)
        zoomBox_->setCurrentIndex(
            std::clamp(zoomBox_->currentIndex() + (steps > 0 ? 1 : -1), 0, zoomBox_->count() - 1));
    event->accept();
}

void PreviewView::Follow() {
    const double scale = Scale();
    const QSize size = source_.size();
    // Sizes are floored: a 64-pixel width at a fit of 6.25 gives 400, and 10 pixels at 0.0625
    // gives 0.
    widget()->resize(static_cast<int>(std::floor(size.width() * scale)),
                     static_cast<int>(std::floor(size.height() * scale)));
    widget()->update();
}

} // namespace dov
