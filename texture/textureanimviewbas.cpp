#include "textureanimviewbas.h"

#include "ExtentBounds.h"
#include "Frame.h"
#include "Gdi.h"
#include "Label.h"
#include "LevelDocument.h"
#include "NumberText.h"
#include "PageBitmaps.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "ShellHost.h"
#include "TextBox.h"
#include "TextureAnimView.h"
#include "Texturewin.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "texturewinbas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace dov::textureanimviewbas {
namespace {

// Columns left beside a frame number, so that its text never touches the next one.
constexpr int kLabelSpace = 2;

// A frame of the strip with the rectangle it is copied from.
struct PlacedFrame {
    StripCell Cell;
    ExtentBoundsRecord Bounds;
};

const Array1<uint16_t>* RangeList(const LevelDocument& doc, int r) {
    if (r < 1 || r > RangeCount(doc))
        return nullptr;
    return &doc.Level().TextureAnims(r).ExtentIndices;
}

// The frames of range r placed side by side by their running widths, up to the longest strip. A frame
// narrower than its number takes the number's width, so that no two numbers overlap or are cut.
std::vector<PlacedFrame> PlaceFrames(const LevelDocument& doc, int r, const QFontMetrics& labelFont) {
    std::vector<PlacedFrame> frames;
    int running = 0;
    for (int i = 1; i <= FrameCount(doc, r); ++i) {
        const int n = FrameExtent(doc, r, i);
        const ExtentBoundsRecord bounds = FindExtentBounds(doc, n);
        const int labelWidth = labelFont.horizontalAdvance(PlainNumber(n)) + kLabelSpace;
        const int width = std::max(bounds.Valid() ? int{bounds.Width} : kEmptyCellWidth, labelWidth);
        if (running + width > kLongestStrip)
            break;
        frames.push_back({StripCell{running, width, n}, bounds});
        running += width;
    }
    return frames;
}

// Without ranges the panel stands alone; with them the playback controls show and the panel goes.
void ShowPanel(TextureAnimView& window, bool noRanges) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{window.Label6, window.HScroll1, window.Label4, window.Label1,
                                         window.Picture1, window.label2, window.Picture2, window.HScroll2})
        control->setVisible(!noRanges);
    window.Frame1->setVisible(noRanges);
    if (noRanges)
        window.Frame1->raise();
}

// AnimCount and FrameNumber for the start of the current range.
void StartRange(TextureAnimView& window) {
    window.AnimCount = static_cast<int16_t>(FrameCount(window.Doc(), window.AnimNumber) - 1);
    window.FrameNumber = 1;
}

// What a range without frames shows: no frame, no strip, no frame number, and no ticks.
void ShowEmptyRange(TextureAnimView& window) {
    DrawAnimFrame(window, 0);
    window.Label1->SetCaption(QString());
    window.Timer1->SetEnabled(false);
}

// Starts the ticks unless they are coming already, so that a running clock keeps its beat.
void KeepTicking(TextureAnimView& window) {
    if (!window.Timer1->Enabled())
        window.Timer1->SetEnabled(true);
}

} // namespace

int RangeCount(const LevelDocument& doc) {
    const LevelData& level = doc.Level();
    return std::clamp<int>(level.NumTextureAnims, 0, level.TextureAnims.size());
}

int FrameCount(const LevelDocument& doc, int r) {
    if (r < 1 || r > RangeCount(doc))
        return 0;
    return doc.Level().TextureAnims(r).ExtentIndices.size();
}

int FrameExtent(const LevelDocument& doc, int r, int i) {
    const Array1<uint16_t>* list = RangeList(doc, r);
    if (!list || !list->contains(i))
        return 0;
    return (*list)(i) + 1;
}

void RestartPlayback(TextureAnimView& window) {
    const int ranges = RangeCount(window.Doc());
    ShowPanel(window, ranges == 0);
    if (ranges == 0) {
        RemoveStripLabels(window);
        window.Timer1->SetEnabled(false);
        return;
    }
    window.AnimNumber = static_cast<int16_t>(std::clamp<int>(window.AnimNumber, 1, ranges));
    // A scroll bar that moves here runs its handler; what follows starts the range afresh all the same.
    window.HScroll1->SetMax(ranges - 1);
    window.HScroll1->SetValue(window.AnimNumber - 1);
    StartRange(window);
    window.Label6->SetCaption(kRangeCaption + SignedBlankNumber(window.AnimNumber));
    window.Label1->SetCaption(PlainNumber(window.FrameNumber));
    BuildFrameStrip(window, window.AnimNumber);
    if (window.AnimCount < 0) {
        ShowEmptyRange(window);
        return;
    }
    DrawAnimFrame(window, FrameExtent(window.Doc(), window.AnimNumber, 1));
    KeepTicking(window);
}

void ChangeRange(TextureAnimView& window) {
    const int r = window.HScroll1->Value() + 1;
    if (r < 1 || r > RangeCount(window.Doc()))
        return;
    RemoveStripLabels(window);
    window.AnimNumber = static_cast<int16_t>(r);
    StartRange(window);
    window.Label6->SetCaption(kChangedRangeCaption + SignedBlankNumber(window.AnimNumber));
    window.HScroll2->SetValue(0);
    BuildFrameStrip(window, window.AnimNumber);
    if (window.AnimCount < 0)
        ShowEmptyRange(window);
    else
        KeepTicking(window);
}

void ShowNextFrame(TextureAnimView& window) {
    const int frames = FrameCount(window.Doc(), window.AnimNumber);
    if (frames == 0)
        return;
    if (window.FrameNumber < 1 || window.FrameNumber > frames)
        window.FrameNumber = 1;
    DrawAnimFrame(window, FrameExtent(window.Doc(), window.AnimNumber, window.FrameNumber));
    window.Label1->SetCaption(PlainNumber(window.FrameNumber));
    // The frame after the last of 32,767 wraps below 1, which the next tick starts over from.
    window.FrameNumber = static_cast<int16_t>(window.FrameNumber + 1);
}

void DrawAnimFrame(TextureAnimView& window, int n) {
    const ExtentBoundsRecord bounds = FindExtentBounds(window.Doc(), n);
    PictureBox& picture = *window.Picture1;
    // The one-pixel border leaves an inner area of exactly the extent's size.
    picture.SetWidth(bounds.Width + 2);
    picture.SetHeight(bounds.Height + 2);
    if (bounds.Valid())
        window.Services().Graphics().BitBlt(picture.hDC(), 0, 0, bounds.Width, bounds.Height,
                                            window.Host().Bitmaps().PageDC(bounds.Page), bounds.Left,
                                            bounds.Top, SRCCOPY);
    else
        picture.Cls();
    picture.Refresh();
}

void BuildFrameStrip(TextureAnimView& window, int r) {
    RemoveStripLabels(window);
    const std::vector<PlacedFrame> frames = PlaceFrames(window.Doc(), r, window.Picture3->fontMetrics());
    int width = 0;
    int tallest = 0;
    for (const PlacedFrame& frame : frames) {
        width = frame.Cell.Left + frame.Cell.Width;
        tallest = std::max<int>(tallest, frame.Bounds.Height);
    }
    PictureBox& strip = *window.Picture3;
    strip.resize(width, frames.empty() ? 0 : tallest + kLabelRowHeight);
    strip.Cls();
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const auto& [cell, bounds] = frames[k];
        if (bounds.Valid())
            window.Services().Graphics().BitBlt(strip.hDC(), cell.Left, 0, bounds.Width, bounds.Height,
                                                window.Host().Bitmaps().PageDC(bounds.Page), bounds.Left,
                                                bounds.Top, SRCCOPY);
        Label& label = window.Label5->Load(static_cast<int>(k) + 1);
        label.SetCaption(PlainNumber(cell.Extent));
        label.setGeometry(cell.Left, tallest, cell.Width, kLabelRowHeight);
        // Clicks on a number pick its frame as clicks on the frame do.
        label.setAttribute(Qt::WA_TransparentForMouseEvents);
        label.show();
        window.Cells.push_back(cell);
    }
    window.HScroll2->SetMax(std::max(0, width - window.Picture2->ScaleWidth()));
    window.Picture3->SetLeft(-window.HScroll2->Value());
    strip.Refresh();
}

void RemoveStripLabels(TextureAnimView& window) {
    window.Label5->UnloadAll();
    window.Cells.clear();
}

const StripCell* CellAt(const TextureAnimView& window, double x) {
    if (!std::isfinite(x))
        return nullptr;
    const double column = std::floor(x);
    for (const StripCell& cell : window.Cells)
        if (cell.Left <= column && column < cell.Left + cell.Width)
            return &cell;
    return nullptr;
}

bool ShowInTextureWindow(TextureAnimView& view, int n) {
    if (!view.Doc().Level().TextureExtents.contains(n))
        return false;
    WindowRegistry& registry = view.Registry();
    ChildWindow* existing = registry.Window(RegistryEntry::Texture);
    const bool flagged = registry.IsFlaggedOpen(RegistryEntry::Texture);
    ChildWindow* window = nullptr;
    if (existing && flagged && existing->IsShown()) {
        // An open texture window stays where the user put it and comes forward.
        window = existing;
        window->ShowChild();
    } else {
        // A window made unshown earlier is brought up to date as it is shown.
        window = registry.Open(RegistryEntry::Texture);
    }
    auto* texture = dynamic_cast<Texturewin*>(window);
    if (!texture)
        return false;
    view.Host().SetZoomMenuEnabled(true);
    texture->ShownExtent = n;
    texturewinbas::ShowTextureExtent(*texture, n, texture->TextureZoom);
    // The selector reaches 32,768 extents; one further on is shown without moving it.
    if (n - 1 <= texture->VScroll1->Max())
        texture->VScroll1->SetValue(n - 1);
    texture->Text1->SetText(PlainNumber(n));
    return true;
}

} // namespace dov::textureanimviewbas
