#pragma once
// The corners of the shown extent as handles over the texture window's zoomed picture, and dragging one:
// a press near a handle takes hold of that corner, moving the pointer moves the corner's XPixel and
// YPixel by whole tile pixels (clamped to the tile), and the whole drag is one undoable step.
#include "ExtentBounds.h"

#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

namespace dov {

struct TextureExtent;
class Texturewin;

// How far from a handle's centre, in screen pixels, a press still takes hold of it.
constexpr int kHandleGrabRadius = 5;

// The centre of each corner's handle on the zoomed picture (pixel (0, 0) of the picture shows page pixel
// (Left, Top)): the middle of the corner's tile pixel. A triangle's fourth corner has none.
std::array<std::optional<QPoint>, 4> HandleCentres(const TextureExtent& extent,
                                                   const ExtentBoundsRecord& bounds, int zoom);

// The corner (1..4) whose handle is nearest to pos within the grab radius; 0 when none is.
int HandleAt(const std::array<std::optional<QPoint>, 4>& centres, QPoint pos);

// The extent with corner's XPixel and YPixel set to (x, y), each clamped to the tile's 0..255.
TextureExtent WithCornerAt(TextureExtent extent, int corner, int x, int y);

// The see-through layer over the zoomed picture that draws the handles; it never takes the mouse.
class ExtentHandles : public QWidget {
  public:
    explicit ExtentHandles(QWidget* picture);

    // Shows the handles at centres (none when shown is false) over the whole picture.
    void Follow(const std::array<std::optional<QPoint>, 4>& centres, bool shown);
    const std::array<std::optional<QPoint>, 4>& Centres() const { return centres_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<std::optional<QPoint>, 4> centres_{};
};

// One drag of a corner handle in progress.
struct CornerDrag {
    int Extent = 0;   // the extent whose corner moves
    int Corner = 0;   // 1..4
    QPoint Start;     // the corner's tile pixel when the drag began
    QPoint PressAt;   // the pointer's screen position when the drag began
    int MergeKey = 0; // every move of this drag merges into one undo step
};

namespace cornerdrag {

// Moves the handles to the window's shown extent and zoom; shown while "Draw Texture Extents" is checked.
void ShowHandles(Texturewin& window);
// A press at pos of the zoomed picture (globalPos on screen): takes hold of the corner whose handle is
// there and returns true; false (and nothing happens) when no handle is there.
bool Begin(Texturewin& window, QPoint pos, QPoint globalPos);
// The pointer at globalPos on screen: the held corner follows it by whole tile pixels.
void Move(Texturewin& window, QPoint globalPos);
// The pointer at pos of the zoomed picture with no button down: a handle under it shows as something to
// move, anywhere else the pencil shows.
void ShowPointer(Texturewin& window, QPoint pos);
// The button came up: the drag ends.
void End(Texturewin& window);

} // namespace cornerdrag
} // namespace dov
