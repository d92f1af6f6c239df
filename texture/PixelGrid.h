#pragma once
// Lines between the pixels of an enlarged picture, drawn over it on a see-through layer of its own, so
// that the picture (and the tile behind it) is never touched. Shown only from a zoom of 4 up.
#include <QWidget>

namespace dov {

class PixelGrid : public QWidget {
  public:
    // The smallest zoom at which the grid shows.
    static constexpr int kSmallestZoom = 4;

    // A layer over picture, hidden until switched on.
    explicit PixelGrid(QWidget* picture);

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    // Follows the picture's size and zoom; shown when on and the zoom is large enough.
    void Follow(int zoom);
    int Zoom() const { return zoom_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool on_ = false;
    int zoom_ = 1;
};

} // namespace dov
