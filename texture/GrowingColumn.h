#pragma once
// The texture window's left column grows with the actual-size picture: when the picture no longer fits
// its place, the controls under it move down and the zoomed view to its right moves right, and the
// window grows by as much, so that extents up to a whole tile are seen whole. While the picture fits,
// every control stays where it was built. A window made larger than that by the person gives the extra
// space to the view beside the column.
#include <QRect>
#include <QSize>
#include <QWidget>
#include <utility>
#include <vector>

namespace dov {

class GrowingColumn {
  public:
    // The space kept between the picture and the controls it pushes aside, in pixels.
    static constexpr int kGap = 4;

    // Remembers the places the controls were built at: picture grows, `below` stand under it, `beside`
    // to its right, and `footer` (a full-width line) under everything.
    void Capture(QWidget& window, QWidget& picture, const std::vector<QWidget*>& below,
                 const std::vector<QWidget*>& beside, QWidget& footer);
    // Moves the controls and sizes the window for the picture's present size: the window is made at
    // least as large as the column needs, and may be larger.
    void Fit();
    // Lays the controls out in the window's present size: space beyond what the column needs goes to
    // the view beside it (the first `beside` control), whose scroll bars follow its edges, and to the
    // footer's width.
    void Layout();
    // True while Fit changes the window's size, so that the window's resize handling leaves it alone.
    bool Fitting() const { return fitting_; }

  private:
    using Placed = std::pair<QWidget*, QRect>;
    QWidget* window_ = nullptr;
    QWidget* picture_ = nullptr;
    QSize windowSize_;
    std::vector<Placed> below_;
    std::vector<Placed> beside_;
    Placed footer_{};
    QSize needed_;   // the size the column needs now
    int down_ = 0;   // how far the controls under the picture move down
    int across_ = 0; // how far the view beside it moves right
    int footerDown_ = 0;
    bool fitting_ = false;
};

} // namespace dov
