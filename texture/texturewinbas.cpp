/*
 * Draws one texture extent of the current level at actual size in Picture1 and enlarged in
 * Picture3, and paints into it. ShowTextureExtent sets CurrentExtent and ExtentBounds, which the
 * drawing, painting and lookup functions below read, so it runs first for a new extent. Pointer
 * positions on Picture3 become extent pixels through ExtentPixelAt, and PaintLine paints brush
 * squares along a line into both pictures and, through the window's stroke, into the tile page.
 * The zoom helpers pick a step from kZoomSteps or the largest zoom at which the extent fits the
 * view.
 */
#include "texturewinbas.h"

#include "ExtentHandles.h"
#include "ExtentUsageStrip.h"
#include "Gdi.h"
#include "LevelDocument.h"
#include "OutlineExtent.h"
#include "PageBitmaps.h"
#include "PictureBox.h"
#include "PixelGrid.h"
#include "ScrollBar.h"
#include "ShellHost.h"
#include "StrokeLine.h"
#include "Texturewin.h"
#include "TileImage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace dov::texturewinbas {
namespace {

// The colour of brush preview boxes: colour value 1.
const QColor kPreviewColour{1, 0, 0};

// Rounds toward negative infinity, unlike integer division: FloorDiv(-1, 4) is -1 where -1 / 4 is
// 0, so a position just left of or above Picture3 maps to pixel -1, outside the extent.
int FloorDiv(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<double>(value) / divisor));
}

// Writes palette index p into the part of the b x b square at extent pixel (x, y) that lies inside the
// extent's rectangle, through the window's stroke: the page bytes and the tile bitmap alike.
void PaintIntoTile(Texturewin& window, int x, int y, int brush, int p) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    // Nothing is written without a stroke, when the stroke is on another page than the extent, or
    // when that page is not available.
    if (!window.Stroke || window.Stroke->Page() != bounds.Page || !PageAvailable(window.Doc(), bounds.Page))
        return;
    const QRect square(bounds.Left + x, bounds.Top + y, brush, brush);
    const QRect extent(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    // The intersection clips the brush square to the extent: with Left 10, Width 8, x 6 and brush
    // 4, the square spans columns 16..19 and only 16..17 are written.
    window.Stroke->Fill(square & extent, static_cast<uint8_t>(p));
}

} // namespace

int16_t FitZoom(int width, int height, QSize view) {
    // An extent without size gets the smallest zoom, which also keeps the divisions below from
    // dividing by zero.
    if (width <= 0 || height <= 0)
        return kSmallestZoom;
    // How many whole times the extent fits each way: a 64 x 32 extent in a 300 x 100 view fits 4
    // and 3 times, so the zoom is 3 before clamping.
    const int fits = std::min(view.width() / width, view.height() / height);
    return int16_t(std::clamp(fits, int(kSmallestZoom), int(kLargestZoom)));
}

int16_t NextZoomStep(int16_t zoom, bool up) {
    if (up) {
        // Going up, the first entry of kZoomSteps above zoom; going down, the first below it
        // scanning from the end; with none, zoom stays as it is.
        for (int16_t step : kZoomSteps)
            if (step > zoom)
                return step;
        return zoom;
    }
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < zoom)
            return *it;
    return zoom;
}

QColor ScreenColour(const LevelDocument& doc, int paletteIndex) {
    return QColor(EntryRgb(doc.Level().Palette.at(static_cast<std::size_t>(paletteIndex))));
}

void ShowTextureExtent(Texturewin& window, int n, int16_t zoom) {
    // Another extent forgets the last painted pixel, so a Shift+click draws no line from a pixel
    // of the old extent; showing the same n again keeps it.
    if (n != window.CurrentExtent)
        window.LastPaintPixel.reset();
    window.CurrentExtent = n;
    window.ExtentBounds = FindExtentBounds(window.Doc(), n);
    window.UsageStrip->Show(n);
    DrawExtentZoomed(window, zoom);
    const LevelData& level = window.Doc().Level();
    if (window.Host().DrawTextureExtentsChecked() && level.TextureExtents.contains(n)) {
        OutlineExtent(level.TextureExtents(n), window.ExtentBounds, *window.Picture1);
        window.Picture1->Refresh();
    }
    // The handles come last, after Picture3 has its new size and place.
    cornerdrag::ShowHandles(window);
}

void DrawExtentZoomed(Texturewin& window, int16_t zoom) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    PictureBox& actual = *window.Picture1;
    PictureBox& zoomed = *window.Picture3;
    PictureBox& viewport = *window.Picture2;
    // Picture1's one-pixel border leaves an inner area of exactly Width x Height; the column makes room
    // for it before the view's size is read.
    actual.SetHeight(bounds.Height + 2);
    actual.SetWidth(bounds.Width + 2);
    window.Column.Fit();
    // A 16 x 8 extent at zoom 3 makes Picture3 48 x 24.
    const int zoomedWidth = zoom * bounds.Width;
    const int zoomedHeight = zoom * bounds.Height;
    zoomed.SetHeight(zoomedHeight);
    zoomed.SetWidth(zoomedWidth);
    window.Grid->Follow(zoom);
    // Either maximum is negative when the enlarged extent fits the viewport.
    window.VScroll2->SetMax(zoomedHeight - viewport.Height());
    window.HScroll1->SetMax(zoomedWidth - viewport.Width());
    // A small extent is centred; a large one stands where its scroll bars say (a new extent starts
    // them at 0), so that a redraw never moves the picture away from them.
    zoomed.SetTop(viewport.Height() > zoomedHeight
                      ? (viewport.Height() - zoomedHeight) / 2
                      : -std::clamp(window.VScroll2->Value(), 0, window.VScroll2->Max()));
    zoomed.SetLeft(viewport.Width() > zoomedWidth
                       ? (viewport.Width() - zoomedWidth) / 2
                       : -std::clamp(window.HScroll1->Value(), 0, window.HScroll1->Max()));
    // Without a rectangle Picture1 is cleared and nothing is copied.
    if (!bounds.Valid()) {
        actual.Cls();
        actual.Refresh();
        zoomed.Refresh();
        return;
    }
    window.Services().Graphics().BitBlt(actual.hDC(), 0, 0, bounds.Width, bounds.Height,
                                        window.Host().Bitmaps().PageDC(bounds.Page), bounds.Left, bounds.Top,
                                        SRCCOPY);
    actual.Refresh();
    // Picture3 is stretched from Picture1, so the page copy into Picture1 must come first.
    window.Services().Graphics().StretchBlt(zoomed.hDC(), 0, 0, zoomedWidth, zoomedHeight, actual.hDC(), 0, 0,
                                            bounds.Width, bounds.Height, SRCCOPY);
    zoomed.Refresh();
}

void RestretchView(Texturewin& window, int16_t zoom) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    if (!bounds.Valid() || zoom < 1)
        return;
    // SRCPAINT combines the stretched picture with Picture3's pixels by OR instead of replacing
    // them.
    window.Services().Graphics().StretchBlt(window.Picture3->hDC(), 0, 0, zoom * bounds.Width,
                                            zoom * bounds.Height, window.Picture1->hDC(), 0, 0, bounds.Width,
                                            bounds.Height, SRCPAINT);
    window.Picture3->Refresh();
}

QPoint ExtentPixelAt(int X, int Y, int16_t zoom) {
    // At zoom 4, position (13, -2) is extent pixel (3, -1); a zoom below 1 gives (0, 0).
    return zoom < 1 ? QPoint() : QPoint(FloorDiv(X, zoom), FloorDiv(Y, zoom));
}

void PaintLine(Texturewin& window, QPoint from, QPoint to, int16_t zoom, int colour) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    // Colour is 1-based, 1..256, and palette index p is colour - 1.
    if (!bounds.Valid() || zoom < 1 || colour < 1 || colour > 256)
        return;
    const int p = colour - 1;
    const int brush = window.HScroll2->Value();
    const QColor screen = ScreenColour(window.Doc(), p);
    const std::vector<QPoint> line = LinePixels(from, to);
    // A line goes on from a pixel painted already: its first square is not painted twice.
    for (std::size_t i = from == to ? 0 : 1; i < line.size(); ++i) {
        const QPoint& pixel = line[i];
        const int x = pixel.x();
        const int y = pixel.y();
        // At zoom 3 with brush 2, pixel (4, 5) fills Picture3 columns 12..17 and rows 15..20.
        window.Picture3->FilledBox(zoom * x, zoom * y, zoom * x + zoom * brush - 1,
                                   zoom * y + zoom * brush - 1, screen);
        window.Picture1->FilledBox(x, y, x + brush - 1, y + brush - 1, screen);
        PaintIntoTile(window, x, y, brush, p);
    }
    // Both pictures are refreshed once for the whole line, not for each square.
    window.Picture3->Refresh();
    window.Picture1->Refresh();
}

std::optional<int> IndexAt(const Texturewin& window, QPoint pixel) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    if (!bounds.Valid() || !PageAvailable(window.Doc(), bounds.Page) ||
        !QRect(0, 0, bounds.Width, bounds.Height).contains(pixel))
        return std::nullopt;
    // The page has kTileSize bytes per row: pixel (2, 3) of an extent at Left 10, Top 20 is byte
    // 23 * kTileSize + 12.
    return window.Doc().Level().TilePage(
        bounds.Page)[(bounds.Top + pixel.y()) * kTileSize + bounds.Left + pixel.x()];
}

void DrawBrushPreview(Texturewin& window, bool clearFirst) {
    PictureBox& preview = *window.Picture4;
    const double width = preview.ScaleWidth();
    const double height = preview.ScaleHeight();
    const double brush = window.HScroll2->Value();
    if (clearFirst)
        preview.FilledBox(0, 0, width, height, Qt::white);
    // Centres the square: width 40 and brush 6 give left 16, a box from 16 to 22.
    const double left = (width - brush) / 2 - 1;
    const double top = (height - brush) / 2 - 1;
    preview.FilledBox(left, top, left + brush, top + brush, kPreviewColour);
    preview.Refresh();
}

} // namespace dov::texturewinbas
