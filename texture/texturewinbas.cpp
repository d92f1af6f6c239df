#include "texturewinbas.h"

#include "Gdi.h"
#include "LevelFile.h"
#include "OutlineExtent.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "ShellHost.h"
#include "Texturewin.h"
#include "TileStore.h"

#include <cmath>

namespace dov::texturewinbas {
namespace {

// The colour of brush preview boxes: colour value 1.
const QColor kPreviewColour{1, 0, 0};

int FloorDiv(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<double>(value) / divisor));
}

QColor ScreenColour(int paletteIndex) {
    const PaletteEntry& entry = CurrentLevel().Palette.at(static_cast<std::size_t>(paletteIndex));
    return QColor(ComponentToByte(entry.r), ComponentToByte(entry.g), ComponentToByte(entry.b));
}

// Writes palette index p into the part of the b x b square at extent pixel (x, y) that lies inside the
// extent's rectangle: the page bytes and the tile bitmap, so that both stay equal.
void PaintIntoTile(const ExtentBoundsRecord& bounds, int x, int y, int brush, int p) {
    if (!PageAvailable(bounds.Page))
        return;
    const HDC dc = Store().TileDCs(bounds.Page);
    uint8_t* page = CurrentLevel().TilePage(bounds.Page);
    for (int i = 1; i <= brush; ++i) {
        for (int j = 1; j <= brush; ++j) {
            // 1-based page column and row.
            const int cx = x + bounds.Left + j;
            const int cy = y + bounds.Top + i;
            if (bounds.Left < cx && cx < bounds.Left + bounds.Width + 1 && bounds.Top < cy &&
                cy < bounds.Top + bounds.Height + 1) {
                SetPixelIndex(dc, cx - 1, cy - 1, p);
                page[(cy - 1) * kTileSize + (cx - 1)] = static_cast<uint8_t>(p);
            }
        }
    }
}

} // namespace

void ShowTextureExtent(Texturewin& window, int n, int16_t zoom) {
    window.CurrentExtent = n;
    window.ExtentBounds = FindExtentBounds(n);
    DrawExtentZoomed(window, zoom);
    const LevelData& level = CurrentLevel();
    if (Host() && Host()->DrawTextureExtentsChecked() && level.TextureExtents.contains(n)) {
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
    BitBlt(actual.hDC(), 0, 0, bounds.Width, bounds.Height, Store().TileDCs(bounds.Page), bounds.Left,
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
    const QColor screen = ScreenColour(p);
    window.Picture3->FilledBox(zoom * x, zoom * y, zoom * x + zoom * brush - 1, zoom * y + zoom * brush - 1,
                               screen);
    window.Picture1->FilledBox(x, y, x + brush - 1, y + brush - 1, screen);
    PaintIntoTile(bounds, x, y, brush, p);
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
