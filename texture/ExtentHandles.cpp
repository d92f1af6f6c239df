/*
 * Shows the current extent's corners as handles on the texture window's zoomed picture, and turns
 * pointer drags into undoable corner moves. ShowHandles computes the centres and hands them to the
 * ExtentHandles layer, which keeps and paints them. Begin hit-tests those kept centres and records
 * the drag in the window. Move pushes one ExtentCommand per change under the drag's merge key, and
 * End clears the drag; Move does nothing until Begin has taken hold of a corner.
 */
#include "ExtentHandles.h"

#include "ExtentFields.h"
#include "LevelCommands.h"
#include "LevelDocument.h"
#include "OutlineExtent.h"
#include "PictureBox.h"
#include "ShellHost.h"
#include "TextureCursors.h"
#include "Texturewin.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace dov {
namespace {

// Merge keys of corner drags lie above those of the extent editor's boxes; each drag takes the next one,
// so that a drag never merges with the one before it.
constexpr int kFirstDragMergeKey = 100;
// DragCount wraps below this, so keys stay within 100..1'000'099.
constexpr int kDragMergeKeys = 1'000'000;
// Half the side of a handle's square, in screen pixels.
constexpr int kHandleHalfSide = 3;

} // namespace

std::array<std::optional<QPoint>, 4> HandleCentres(const TextureExtent& extent,
                                                   const ExtentBoundsRecord& bounds, int zoom) {
    std::array<std::optional<QPoint>, 4> centres{};
    if (!bounds.Valid() || zoom < 1)
        return centres;
    // A triangle's fourth corner, at (0, 0), gets no handle and so cannot be grabbed.
    const int corners = IsTriangle(extent) ? 3 : 4;
    for (int c = 1; c <= corners; ++c) {
        const ExtentCorner& corner = extent.Corner(c);
        // Each tile pixel spans zoom screen pixels. Corner XPixel 10 with Left 8 at zoom 4 gives
        // (10 - 8) * 4 + 2 = 10, the middle of screen columns 8..11.
        centres[static_cast<std::size_t>(c - 1)] = QPoint((corner.XPixel - bounds.Left) * zoom + zoom / 2,
                                                          (corner.YPixel - bounds.Top) * zoom + zoom / 2);
    }
    return centres;
}

int HandleAt(const std::array<std::optional<QPoint>, 4>& centres, QPoint pos) {
    int best = 0;
    int bestDistance = 0;
    for (int c = 1; c <= 4; ++c) {
        const std::optional<QPoint>& centre = centres[static_cast<std::size_t>(c - 1)];
        if (!centre)
            continue;
        const QPoint d = pos - *centre;
        // A square of half-side kHandleGrabRadius is tested first. Among the corners inside it,
        // the squared distance picks the nearest, and the strict comparison below keeps the lower
        // corner on a tie.
        if (std::abs(d.x()) > kHandleGrabRadius || std::abs(d.y()) > kHandleGrabRadius)
            continue;
        const int distance = d.x() * d.x() + d.y() * d.y();
        if (best == 0 || distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

TextureExtent WithCornerAt(TextureExtent extent, int corner, int x, int y) {
    // The XPixel field's largest value bounds both coordinates.
    const int largest = LargestValue({FieldKind::XPixel, corner});
    extent.Corner(corner).XPixel = static_cast<uint8_t>(std::clamp(x, 0, largest));
    extent.Corner(corner).YPixel = static_cast<uint8_t>(std::clamp(y, 0, largest));
    return extent;
}

ExtentHandles::ExtentHandles(QWidget* picture) : QWidget(picture) {
    setObjectName("ExtentHandles");
    // Presses pass through to the picture beneath; hit-testing goes by Centres(), not by this
    // widget.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void ExtentHandles::Follow(const std::array<std::optional<QPoint>, 4>& centres, bool shown) {
    // A hidden layer keeps no centres, so HandleAt on them finds no corner.
    centres_ = shown ? centres : std::array<std::optional<QPoint>, 4>{};
    // Covers the parent's present size, so handles anywhere on it get painted.
    setGeometry(parentWidget()->rect());
    setVisible(shown);
    raise();
    update();
}

void ExtentHandles::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White squares with a black rim show on light and dark pixels alike.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    for (const std::optional<QPoint>& centre : centres_)
        if (centre)
            painter.drawRect(centre->x() - kHandleHalfSide, centre->y() - kHandleHalfSide,
                             2 * kHandleHalfSide, 2 * kHandleHalfSide);
}

namespace cornerdrag {

void ShowHandles(Texturewin& window) {
    const LevelData& level = window.Doc().Level();
    const bool shown = window.Host().DrawTextureExtentsChecked() && window.ExtentBounds.Valid() &&
                       level.TextureExtents.contains(window.CurrentExtent);
    window.Handles->Follow(shown ? HandleCentres(level.TextureExtents(window.CurrentExtent),
                                                 window.ExtentBounds, window.TextureZoom)
                                 : std::array<std::optional<QPoint>, 4>{},
                           shown);
}

bool Begin(Texturewin& window, QPoint pos, QPoint globalPos) {
    if (!window.Handles->isVisible())
        return false;
    const int corner = HandleAt(window.Handles->Centres(), pos);
    if (corner == 0)
        return false;
    const ExtentCorner& at = window.Doc().Level().TextureExtents(window.CurrentExtent).Corner(corner);
    window.DragCount = (window.DragCount + 1) % kDragMergeKeys;
    // Start and PressAt fix where the drag began. Each Move works from them and the whole way
    // moved, so rounding never adds up over many small moves.
    window.Drag = CornerDrag{window.CurrentExtent, corner, QPoint(at.XPixel, at.YPixel), globalPos,
                             kFirstDragMergeKey + window.DragCount};
    return true;
}

void Move(Texturewin& window, QPoint globalPos) {
    if (!window.Drag)
        return;
    const CornerDrag& drag = *window.Drag;
    LevelDocument& doc = window.Doc();
    // The extent may have gone since the drag began, and a zoom below 1 would make the division
    // below meaningless.
    if (!doc.Level().TextureExtents.contains(drag.Extent) || window.TextureZoom < 1)
        return;
    // The pointer's way on screen decides, not its place on the picture: the picture moves under it as
    // the extent's rectangle grows or shrinks.
    const QPoint moved = globalPos - drag.PressAt;
    const double zoom = window.TextureZoom;
    const TextureExtent& now = doc.Level().TextureExtents(drag.Extent);
    const TextureExtent next =
        WithCornerAt(now, drag.Corner, drag.Start.x() + static_cast<int>(std::lround(moved.x() / zoom)),
                     drag.Start.y() + static_cast<int>(std::lround(moved.y() / zoom)));
    // A move that rounds or clamps to the same pixels pushes nothing, so no empty steps enter the
    // undo history.
    if (next != now)
        doc.Push(new ExtentCommand(doc, drag.Extent, next, "Move Extent Corner", drag.MergeKey));
}

void ShowPointer(Texturewin& window, QPoint pos) {
    const bool overHandle = window.Handles->isVisible() && HandleAt(window.Handles->Centres(), pos) != 0;
    const bool showsMove = window.Picture3->cursor().shape() == Qt::SizeAllCursor;
    // The cursor is set only as the pointer crosses a handle's edge, not on every move.
    if (overHandle && !showsMove)
        window.Picture3->setCursor(Qt::SizeAllCursor);
    else if (!overHandle && showsMove)
        window.Picture3->setCursor(PencilCursor());
}

void End(Texturewin& window) {
    // Later Moves do nothing until the next Begin, which takes a new merge key.
    window.Drag.reset();
}

} // namespace cornerdrag
} // namespace dov
