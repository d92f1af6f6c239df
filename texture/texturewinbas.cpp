#include "texturewinbas.h"

#include "Gdi.h"
#include "LevelDocument.h"
#include "OutlineExtent.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "ShellHost.h"
#include "TileImage.h"
#include "Texturewin.h"

#include <cmath>

namespace dov::texturewinbas {
namespace {

// The colour of brush preview boxes: colour value 1.
const QColor kPreviewColour{1, 0, 0};

int FloorDiv(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<double>(value) / divisor));
}

QColor ScreenColour(const LevelDocument& doc, int paletteIndex) {
    return QColor(EntryRgb(doc.Level().Palette.at(static_cast<std::size_t>(paletteIndex))));
}

// Writes palette index p into the part of the b x b square at extent pixel (x, y) that lies inside the
// extent's rectangle, through the window's stroke: the page bytes and the tile bitmap alike.
void PaintIntoTile(Texturewin& window, int x, int y, int brush, int p) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    if (!window.Stroke || window.Stroke->Page() != bounds.Page || !PageAvailable(window.Doc(), bounds.Page))
        return;
    const QRect square(bounds.Left + x, bounds.Top + y, brush, brush);
    const QRect extent(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    window.Stroke->Fill(square & extent, static_cast<uint8_t>(p));
}

} // namespace

void ShowTextureExtent(Texturewin& window, int n, int16_t zoom) {
    window.CurrentExtent = n;
    window.ExtentBounds = FindExtentBounds(window.Doc(), n);
    DrawExtentZoomed(window, zoom);
    const LevelData& level = window.Doc().Level();
    if (window.Host().DrawTextureExtentsChecked() && level.TextureExtents.contains(n)) {
        OutlineExtent(level.TextureExtents(n), window.ExtentBounds, *window.Picture1);
        window.Picture1->Refresh();
    }
}

void DrawExtentZoomed(Texturewin& window, int16_t zoom) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    PictureBox& actual = *window.Picture1;
    PictureBox& zoomed = *window.Picture3;
    PictureBox& viewport = *window.Picture2;
    const int zoomedWidth = zoom * bounds.Width;
    const int zoomedHeight = zoom * bounds.Height;
    zoomed.SetHeight(zoomedHeight);
    zoomed.SetWidth(zoomedWidth);
    // Either maximum is negative when the enlarged extent fits the viewport.
    window.VScroll2->SetMax(zoomedHeight - viewport.Height());
    window.HScroll1->SetMax(zoomedWidth - viewport.Width());
    // A small extent is centred; a large one starts at the viewport's top left corner.
    zoomed.SetTop(viewport.Height() > zoomedHeight ? (viewport.Height() - zoomedHeight) / 2 : 0);
    zoomed.SetLeft(viewport.Width() > zoomedWidth ? (viewport.Width() - zoomedWidth) / 2 : 0);
    // Picture1's one-pixel border leaves an inner area of exactly Width x Height.
    actual.SetHeight(bounds.Height + 2);
    actual.SetWidth(bounds.Width + 2);
    if (!bounds.Valid()) {
        actual.Cls();
        actual.Refresh();
        zoomed.Refresh();
        return;
    }
    BitBlt(actual.hDC(), 0, 0, bounds.Width, bounds.Height, window.Doc().Tiles().TileDCs(bounds.Page), bounds.Left,
           bounds.Top, SRCCOPY);
    actual.Refresh();
    StretchBlt(zoomed.hDC(), 0, 0, zoomedWidth, zoomedHeight, actual.hDC(), 0, 0, bounds.Width, bounds.Height,
               SRCCOPY);
    zoomed.Refresh();
}

void RestretchView(Texturewin& window, int16_t zoom) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    if (!bounds.Valid() || zoom < 1)
        return;
    StretchBlt(window.Picture3->hDC(), 0, 0, zoom * bounds.Width, zoom * bounds.Height,
               window.Picture1->hDC(), 0, 0, bounds.Width, bounds.Height, SRCPAINT);
    window.Picture3->Refresh();
}

void PaintAt(Texturewin& window, int X, int Y, int16_t zoom, int colour) {
    const ExtentBoundsRecord& bounds = window.ExtentBounds;
    if (!bounds.Valid() || zoom < 1 || colour < 1 || colour > 256)
        return;
    const int x = FloorDiv(X, zoom);
    const int y = FloorDiv(Y, zoom);
    const int p = colour - 1;
    const int brush = window.HScroll2->Value();
    const QColor screen = ScreenColour(window.Doc(), p);
    window.Picture3->FilledBox(zoom * x, zoom * y, zoom * x + zoom * brush - 1, zoom * y + zoom * brush - 1,
                               screen);
    window.Picture1->FilledBox(x, y, x + brush - 1, y + brush - 1, screen);
    PaintIntoTile(window, x, y, brush, p);
    window.Picture3->Refresh();
    window.Picture1->Refresh();
}

void DrawBrushPreview(Texturewin& window, bool clearFirst) {
    PictureBox& preview = *window.Picture4;
    const double width = preview.ScaleWidth();
    const double height = preview.ScaleHeight();
    const double brush = window.HScroll2->Value();
    if (clearFirst)
        preview.FilledBox(0, 0, width, height, Qt::white);
    const double left = (width - brush) / 2 - 1;
    const double top = (height - brush) / 2 - 1;
    preview.FilledBox(left, top, left + brush, top + brush, kPreviewColour);
    preview.Refresh();
}

} // namespace dov::texturewinbas
