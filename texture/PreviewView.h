#pragma once
// The extent editor's preview as the person sees it: the actual-size picture the editor draws into,
// shown at a chosen zoom (fit, 1x, 2x, 4x) in a view that scrolls when the picture is larger than it.
// The zoom box stands beside the horizontal scroll bar.
#include <QScrollArea>

class QComboBox;
class QWheelEvent;

namespace dov {

class Dialogs;
class PictureBox;

class PreviewView : public QScrollArea {
  public:
    // The zoom box's entries, in order.
    enum ZoomChoice { kFit = 0, kOne = 1, kTwo = 2, kFour = 3 };

    // A view filling frame that shows source; source itself is kept out of sight. A failure of a zoom
    // change is shown in dialogs, which must outlive the view.
    PreviewView(PictureBox& source, QWidget& frame, Dialogs& dialogs);

    QComboBox* ZoomBox() const { return zoomBox_; }
    // The factor the picture is shown at: the chosen one, or for fit the largest that shows it whole.
    double Scale() const;
    // Shows the source again at its present size and pixels.
    void Follow();

  protected:
    // Ctrl+wheel steps through the zoom box's entries; the wheel alone scrolls.
    void wheelEvent(QWheelEvent* event) override;

  private:
    PictureBox& source_;
    QComboBox* zoomBox_ = nullptr;
};

} // namespace dov
