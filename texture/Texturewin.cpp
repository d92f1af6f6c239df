/*
 * Runs the texture viewer. It shows one extent at actual size in Picture1 and magnified in
 * Picture3. Picture3 sits inside the Picture2 viewport and is moved to negative offsets by two
 * scroll bars. Almost every change of extent, zoom, window size or level ends in
 * texturewinbas::ShowTextureExtent, and scrolling ends in RestretchView. Events on Picture3 pass
 * first through eventFilter, which records the press modifiers and the pointer's screen position
 * for the MouseDown and MouseMove handlers, and which turns the wheel into zoom or scrolling.
 * Between a press and its release, a corner drag (Drag) takes precedence over painting. Painting
 * goes into a Stroke that finishes as one command on release.
 */
#include "Texturewin.h"

#include "CheckBox.h"
#include "CommandButton.h"
#include "ExtentNumberText.h"
#include "ExtentUsageStrip.h"
#include "GuardedHandler.h"
#include "KeyTable.h"
#include "Label.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "PixelGrid.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "TextureCursors.h"
#include "Twips.h"
#include "texturewinbas.h"

#include <QAction>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>

namespace dov {
namespace {

// Client area of the window in twips.
constexpr int kClientWidth = 6480;
// The readout line below the controls adds 360 twips to the window's height, the usage strip under it
// its own height.
constexpr int kStripTop = 5040;
// The window's height reaches to the bottom of the usage strip, which is placed at kStripTop.
constexpr int kClientHeight = kStripTop + ExtentUsageStrip::kHeightTwips;
// Large change of the two view scroll bars, in pixels.
constexpr int kViewLargeChange = 64;

// A picture box with a plain one-pixel border, so that its inner area is its size less two pixels.
void GiveThinBorder(PictureBox& picture) {
    picture.setFrameStyle(QFrame::Box | QFrame::Plain);
    picture.setLineWidth(1);
}

} // namespace

Texturewin::Texturewin(LevelDocument& doc, ShellHost& host)
    : ChildWindow(host, RegistryEntry::Texture), doc_(doc) {
    setObjectName("Texturewin");
    setWindowTitle("Texture Viewer");
    // The opening size; the person may make the window larger, and the view grows with it.
    setMinimumSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    // The window opens at its minimum size.
    resize(minimumSize());
    BuildControls();
    // The strip is created after the other controls and before the connections, and it spans the
    // full client width below the readout.
    UsageStrip = new ExtentUsageStrip(doc_, host, this, kStripTop, kClientWidth);
    ConnectControls();
    AddKeys();
    // Form_Load runs last, because it sets up the selector and draws into the controls built
    // above.
    Form_Load();
}

void Texturewin::BuildControls() {
    // Picture1 grows with the extent; the controls around it make room (Column).
    Picture1 = MakeControl<PictureBox>(this, "Picture1", 600, 1080, 30, 30, Services().Graphics());
    GiveThinBorder(*Picture1);
    Picture1->setCursor(MagnifierCursor());
    Command1 = MakeControl<CommandButton>(this, "Command1", 240, 360, 855, 375, "Texture :");
    Text1 = MakeControl<TextBox>(this, "Text1", 1200, 360, 615, 405);
    VScroll1 = MakeControl<ScrollBar>(this, "VScroll1", 240, 1080, 255, 975, Qt::Vertical);
    Label1 = MakeControl<Label>(this, "Label1", 600, 2760, 855, 255, "Brush Size");
    Picture4 = MakeControl<PictureBox>(this, "Picture4", 600, 3120, 735, 735, Services().Graphics());
    GiveThinBorder(*Picture4);
    HScroll2 = MakeControl<ScrollBar>(this, "HScroll2", 600, 3960, 735, 255, Qt::Horizontal);
    // The brush size runs from 1 to kLargestBrush and starts at 1.
    HScroll2->SetMin(1);
    HScroll2->SetMax(texturewinbas::kLargestBrush);
    HScroll2->SetValue(1);
    Picture2 = MakeControl<PictureBox>(this, "Picture2", 2040, 360, 4095, 3975, Services().Graphics());
    Picture2->SetBackColor(palette().color(QPalette::Mid));
    // Picture3 is a child of Picture2, so the viewport clips it. The scroll handlers move it by
    // setting a negative left and top.
    Picture3 = new PictureBox(Services().Graphics(), Picture2);
    Picture3->setObjectName("Picture3");
    Picture3->SetBackColor(Qt::white);
    Picture3->setCursor(PencilCursor());
    HScroll1 = MakeControl<ScrollBar>(this, "HScroll1", 2040, 4320, 4095, 255, Qt::Horizontal);
    HScroll1->SetLargeChange(kViewLargeChange);
    VScroll2 = MakeControl<ScrollBar>(this, "VScroll2", 6120, 360, 255, 3975, Qt::Vertical);
    VScroll2->SetLargeChange(kViewLargeChange);
    VScroll1->SetMin(0);
    LeftSwatch = MakeControl<PictureBox>(this, "LeftSwatch", 1440, 3120, 495, 345, Services().Graphics());
    GiveThinBorder(*LeftSwatch);
    LeftSwatch->setToolTip("Left button colour");
    RightSwatch = MakeControl<PictureBox>(this, "RightSwatch", 1440, 3510, 495, 345, Services().Graphics());
    GiveThinBorder(*RightSwatch);
    RightSwatch->setToolTip("Right button colour");
    Readout = MakeControl<Label>(this, "Readout", 240, 4680, 6135, 255, "");
    GridCheck = MakeControl<CheckBox>(this, "GridCheck", 1440, 3900, 600, 255, "Grid");
    FitButton = MakeControl<CommandButton>(this, "FitButton", 1440, 4230, 555, 330, "Fit");
    FitButton->setToolTip("Zoom so that the extent fills the view");
    // The grid and the corner handles are children of Picture3, so they move and clip with it.
    Grid = new PixelGrid(Picture3);
    Handles = new ExtentHandles(Picture3);
    // With tracking on, moves arrive even with no button held, which the readout and the handle
    // pointer need.
    Picture3->setMouseTracking(true);
    // The filter sees Picture3's events before Picture3 handles them, so the modifiers and screen
    // position are stored before the MouseDown and MouseMove handlers read them.
    Picture3->installEventFilter(this);
    // Names for the controls that no label stands beside.
    for (auto [control, name] : {std::pair<QWidget*, const char*>{Text1, "Texture number"},
                                 {VScroll1, "Extent"},
                                 {Picture1, "Extent at actual size"},
                                 {Picture4, "Brush size preview"},
                                 {HScroll2, "Brush Size"},
                                 {Picture2, "Zoomed view"},
                                 {Picture3, "Zoomed extent"},
                                 {HScroll1, "Scroll across"},
                                 {VScroll2, "Scroll down"},
                                 {Readout, "Pixel under the pointer"}})
        control->setAccessibleName(name);
    // Column records Picture1, the controls to its side, the view controls and the readout, so
    // they can be moved when Picture1 grows.
    Column.Capture(*this, *Picture1,
                   {Label1, Picture4, HScroll2, LeftSwatch, RightSwatch, GridCheck, FitButton},
                   {Picture2, HScroll1, VScroll2}, *Readout);
}

void Texturewin::ConnectControls() {
    Dialogs& dialogs = Services().UserDialogs();
    connect(Command1, &CommandButton::Click, this, Guarded(dialogs, [this] { Command1_Click(); }));
    // Enter in the number box acts as the button does.
    connect(Text1, &QLineEdit::returnPressed, this, Guarded(dialogs, [this] { Command1_Click(); }));
    connect(VScroll1, &ScrollBar::Change, this, Guarded(dialogs, [this] { VScroll1_Change(); }));
    connect(HScroll1, &ScrollBar::Change, this, Guarded(dialogs, [this] { HScroll1_Change(); }));
    connect(VScroll2, &ScrollBar::Change, this, Guarded(dialogs, [this] { VScroll2_Change(); }));
    connect(GridCheck, &CheckBox::Click, this,
            Guarded(dialogs, [this] { Grid->SetOn(GridCheck->Value() != 0); }));
    connect(HScroll2, &ScrollBar::Change, this, Guarded(dialogs, [this] { HScroll2_Change(); }));
    connect(FitButton, &CommandButton::Click, this, Guarded(dialogs, [this] { ZoomToFit(); }));
    connect(Picture1, &PictureBox::MouseDown, this,
            Guarded(dialogs, [this](int button, double, double) { Picture1_MouseDown(button); }));
    connect(Picture3, &PictureBox::MouseDown, this,
            Guarded(dialogs, [this](int button, double x, double y) { Picture3_MouseDown(button, x, y); }));
    connect(Picture3, &PictureBox::MouseMove, this,
            Guarded(dialogs, [this](int buttons, double x, double y) { Picture3_MouseMove(buttons, x, y); }));
    connect(Picture3, &PictureBox::MouseUp, this,
            Guarded(dialogs, [this](int, double, double) { Picture3_MouseUp(); }));
    // The painting colours are picked, not edited: they are shown as they change. Changes of the level
    // reach the window through the registry's refresh (do_dirty).
    connect(&doc_, &LevelDocument::ColoursChanged, this, Guarded(dialogs, [this] { ShowColours(); }));
}

void Texturewin::AddKeys() {
    Dialogs& dialogs = Services().UserDialogs();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"TextureZoomIn", [this] { ZoomIn(); }},
        {"TextureZoomOut", [this] { ZoomOut(); }},
        {"TextureZoomFit", [this] { ZoomToFit(); }},
        {"TextureBrushLarger", [this] { StepBrush(+1); }},
        {"TextureBrushSmaller", [this] { StepBrush(-1); }},
    };
    for (const auto& [name, command] : commands) {
        // With no key row, the action's text is the command's name and it gets no keys.
        const KeyRow* row = KeyRowFor(name);
        auto* action = new QAction(row ? row->What : QString(name), this);
        action->setObjectName(name);
        if (row)
            action->setShortcuts(row->Keys);
        // The keys act while the keyboard is anywhere in this window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        // Each command runs guarded, so a failure is reported through the user dialogs.
        connect(action, &QAction::triggered, this, Guarded(dialogs, command));
    }
}

void Texturewin::ZoomIn() {
    TextureZoom = texturewinbas::NextZoomStep(TextureZoom, true);
    Do_zoom(TextureZoom);
}

void Texturewin::ZoomOut() {
    TextureZoom = texturewinbas::NextZoomStep(TextureZoom, false);
    Do_zoom(TextureZoom);
}

void Texturewin::ZoomToFit() {
    // Both scroll bars are reset before the redraw, so the fitted extent starts at the top left of
    // the view.
    TextureZoom = texturewinbas::FitZoom(ExtentBounds.Width, ExtentBounds.Height,
                                         QSize(Picture2->Width(), Picture2->Height()));
    HScroll1->SetValue(0);
    VScroll2->SetValue(0);
    Do_zoom(TextureZoom);
}

void Texturewin::StepBrush(int step) {
    // The step is clamped to the bar's range, so at the largest or smallest size a further step
    // changes nothing.
    HScroll2->SetValue(std::clamp(HScroll2->Value() + step, HScroll2->Min(), HScroll2->Max()));
}

void Texturewin::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first.
    ChildWindow::resizeEvent(event);
    // The column's own growth lays the window out itself; a size the person chose is given to the view.
    if (Column.Fitting() || !Picture3)
        return;
    // After the layout, the extent is redrawn so the view fills the new size.
    Column.Layout();
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
}

void Texturewin::Form_Load() {
    // Loading always starts at zoom 2 on extent 1.
    TextureZoom = 2;
    // The selector is 0-based. With no extents its maximum is -1 and it is disabled.
    VScroll1->SetMax(ExtentCount(doc_) - 1);
    VScroll1->setEnabled(ExtentCount(doc_) > 0);
    ShownExtent = 1;
    Text1->SetText(PlainNumber(ShownExtent));
    texturewinbas::DrawBrushPreview(*this, false);
    // The literals 1 and 2 repeat ShownExtent and TextureZoom as they were just set.
    texturewinbas::ShowTextureExtent(*this, 1, 2);
    ShowColours();
}

void Texturewin::ShowColours() {
    for (auto [swatch, colour] : {std::pair{LeftSwatch, doc_.Colours().LeftColour},
                                  std::pair{RightSwatch, doc_.Colours().RightColour}}) {
        // Colours are stored one above their palette index, with 0 meaning none. LeftColour 1
        // shows index 0, and 0 gives index -1, which shows white and reads "index -1" in the
        // tooltip.
        const int index = colour - 1;
        const QColor screen =
            index >= 0 && index < 256 ? texturewinbas::ScreenColour(doc_, index) : QColor(Qt::white);
        swatch->FilledBox(0, 0, swatch->ScaleWidth(), swatch->ScaleHeight(), screen);
        swatch->setToolTip(
            QString("%1 button colour: index %2").arg(swatch == LeftSwatch ? "Left" : "Right").arg(index));
        swatch->Refresh();
    }
}

void Texturewin::RefreshReadout() {
    // ReadoutAt stays empty until the pointer first moves over the view. After that, each zoom or
    // level change re-reads the same view position.
    if (ReadoutAt)
        ShowReadout(ReadoutAt->x(), ReadoutAt->y());
}

void Texturewin::ShowReadout(int X, int Y) {
    ReadoutAt = QPoint(X, Y);
    // The view position is turned into extent pixel coordinates by the current zoom.
    const QPoint pixel = texturewinbas::ExtentPixelAt(X, Y, TextureZoom);
    QString text;
    // Outside the extent there is no index, so only the zoom and brush part is shown; trimming
    // removes its leading spaces.
    if (const std::optional<int> index = texturewinbas::IndexAt(*this, pixel)) {
        const QColor colour = texturewinbas::ScreenColour(doc_, *index);
        // Tile coordinates are the extent's offset within the tile plus the pixel: a Left of 64
        // and a pixel x of 3 give 67.
        text = QString("Tile %1, %2   Extent %3, %4   Index %5  RGB %6 %7 %8")
                   .arg(ExtentBounds.Left + pixel.x())
                   .arg(ExtentBounds.Top + pixel.y())
                   .arg(pixel.x())
                   .arg(pixel.y())
                   .arg(*index)
                   .arg(colour.red())
                   .arg(colour.green())
                   .arg(colour.blue());
    }
    text += QString("   Zoom %1x   Brush %2").arg(TextureZoom).arg(HScroll2->Value());
    Readout->SetCaption(text.trimmed());
}

void Texturewin::Form_Unload() {
    // A window closed with a button still down keeps what was painted as one step.
    doc_.EndOpenStroke();
    // The zoom menu is disabled once this window goes away.
    Host().SetZoomMenuEnabled(false);
}

void Texturewin::do_dirty() {
    // A shown extent of 0 becomes 1 before the redraw.
    if (ShownExtent == 0)
        ShownExtent = 1;
    // A maximum below the value moves the value, and the selector's change shows that extent.
    VScroll1->SetMax(ExtentCount(doc_) - 1);
    VScroll1->setEnabled(ExtentCount(doc_) > 0);
    // The redraw comes after the selector is updated, so it uses the extent the selector may have
    // moved to.
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
    ShowColours();
    RefreshReadout();
}

// zoomlev is taken by reference, and every caller here passes TextureZoom.
void Texturewin::Do_zoom(int16_t& zoomlev) {
    texturewinbas::ShowTextureExtent(*this, ShownExtent, zoomlev);
    RefreshReadout();
}

void Texturewin::M_TextExtent() {
    // The menu check is toggled first, so the redraw follows the new setting.
    Host().SetDrawTextureExtentsChecked(!Host().DrawTextureExtentsChecked());
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
}

void Texturewin::Command1_Click() {
    // If the text does not give a usable extent number, nothing changes.
    const std::optional<int> n = TypedExtentNumber(Text1->Text(), ExtentCount(doc_));
    if (!n)
        return;
    ShownExtent = *n;
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
    // The selector reaches 32,768 extents; one further on is shown without moving it.
    if (*n - 1 <= VScroll1->Max())
        VScroll1->SetValue(*n - 1);
    else
        FinishExtentChoice();
}

void Texturewin::VScroll1_Change() {
    // The selector is 0-based: a value of 0 shows extent 1.
    ShownExtent = VScroll1->Value() + 1;
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
    FinishExtentChoice();
}

void Texturewin::FinishExtentChoice() {
    Text1->SetText(PlainNumber(ShownExtent));
    // Both view scroll bars go back to 0 for the newly chosen extent.
    VScroll2->SetValue(0);
    HScroll1->SetValue(0);
}

void Texturewin::HScroll1_Change() {
    // The view moves by the bar's value, as in the strip of the animation window, and is redrawn
    // for its new position.
    Picture3->SetLeft(-HScroll1->Value());
    texturewinbas::RestretchView(*this, TextureZoom);
}

void Texturewin::VScroll2_Change() {
    Picture3->SetTop(-VScroll2->Value());
    texturewinbas::RestretchView(*this, TextureZoom);
}

void Texturewin::HScroll2_Change() {
    texturewinbas::DrawBrushPreview(*this, true);
}

void Texturewin::Picture1_MouseDown(int button) {
    // Left zooms in and right zooms out, within the limits. Any other button, or a press at a
    // limit, returns without redrawing.
    if (button == PictureBox::kLeftButton && TextureZoom < texturewinbas::kLargestZoom)
        ++TextureZoom;
    else if (button == PictureBox::kRightButton && TextureZoom > texturewinbas::kSmallestZoom)
        --TextureZoom;
    else
        return;
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
}

void Texturewin::Picture3_MouseDown(int button, double x, double y) {
    // Ties round to even: 2.5 gives 2 and 3.5 gives 4.
    const int X = static_cast<int>(RoundHalfEven(x));
    const int Y = static_cast<int>(RoundHalfEven(y));
    // A press on a corner handle drags the corner and paints nothing; other buttons wait for its end.
    if (Drag)
        return;
    // A corner drag can start only with a plain left press; Begin returns true when the press
    // lands on a handle.
    if (button == PictureBox::kLeftButton && !(pressModifiers_ & (Qt::ControlModifier | Qt::ShiftModifier)) &&
        cornerdrag::Begin(*this, QPoint(X, Y), pointerOnScreen_))
        return;
    const QPoint pixel = texturewinbas::ExtentPixelAt(X, Y, TextureZoom);
    // A Ctrl press only picks a colour. It starts no stroke and leaves PaintingActive as it was.
    if (pressModifiers_ & Qt::ControlModifier) {
        PickColour(button, pixel);
        return;
    }
    // One Stroke lasts from the first press to the release, on the extent's page. A second button
    // pressed meanwhile reuses it.
    if (!Stroke)
        Stroke.emplace(doc_, ExtentBounds.Page);
    int colour = 0;
    if (button == PictureBox::kLeftButton)
        colour = doc_.Colours().LeftColour;
    else if (button == PictureBox::kRightButton)
        colour = doc_.Colours().RightColour;
    // A button with no colour paints nothing, but it still sets PaintingActive.
    if (colour != 0) {
        // Shift+click draws the straight line on from the last painted point.
        const QPoint from = (pressModifiers_ & Qt::ShiftModifier) && LastPaintPixel ? *LastPaintPixel : pixel;
        // A Shift press with no earlier painted point paints just the pressed pixel.
        texturewinbas::PaintLine(*this, from, pixel, TextureZoom, colour);
        // LastPaintPixel is kept after the release, so a later Shift press continues from the
        // previous stroke's last pixel.
        LastPaintPixel = pixel;
    }
    PaintingActive = true;
}

void Texturewin::Picture3_MouseMove(int buttons, double x, double y) {
    const int X = static_cast<int>(RoundHalfEven(x));
    const int Y = static_cast<int>(RoundHalfEven(y));
    // The readout follows every move, including during a drag.
    ShowReadout(X, Y);
    if (Drag) {
        cornerdrag::Move(*this, pointerOnScreen_);
        return;
    }
    // When no button has been pressed on the view, the move only updates the pointer shape over
    // the corner handles.
    if (!PaintingActive) {
        cornerdrag::ShowPointer(*this, QPoint(X, Y));
        return;
    }
    int colour = 0;
    // The buttons must be exactly one button: with both held the colour is 0 and nothing is
    // painted.
    if (buttons == PictureBox::kLeftButton)
        colour = doc_.Colours().LeftColour;
    else if (buttons == PictureBox::kRightButton)
        colour = doc_.Colours().RightColour;
    if (colour == 0)
        return;
    // Every pixel between the last pointer position and this one is painted: a quick drag leaves no gaps.
    const QPoint pixel = texturewinbas::ExtentPixelAt(X, Y, TextureZoom);
    texturewinbas::PaintLine(*this, LastPaintPixel.value_or(pixel), pixel, TextureZoom, colour);
    LastPaintPixel = pixel;
}

void Texturewin::Picture3_MouseUp() {
    // The drag is ended and painting stops on every release, even when neither was under way.
    cornerdrag::End(*this);
    PaintingActive = false;
    // One undoable command for the whole stroke; the document tells every window what changed. The
    // stroke goes whatever its command does.
    const auto drop = qScopeGuard([this] { Stroke.reset(); });
    if (Stroke)
        Stroke->Finish();
}

void Texturewin::PickColour(int button, QPoint pixel) {
    // A pick outside the extent changes no colour.
    const std::optional<int> index = texturewinbas::IndexAt(*this, pixel);
    if (!index)
        return;
    // The index is stored one higher, because 0 means no colour: index 0 becomes colour 1.
    if (button == PictureBox::kLeftButton)
        doc_.SetLeftColour(*index + 1);
    else if (button == PictureBox::kRightButton)
        doc_.SetRightColour(*index + 1);
}

bool Texturewin::WheelOverView(const QWheelEvent& event) {
    // The vertical delta is used when present, otherwise the horizontal one. A wheel event with
    // neither is swallowed.
    const int steps = event.angleDelta().y() != 0 ? event.angleDelta().y() : event.angleDelta().x();
    if (steps == 0)
        return true;
    if (event.modifiers() & Qt::ControlModifier) {
        // The extent pixel under the pointer stays under it.
        const QPointF at = event.position();
        // The pointer's position within the viewport, which the new scroll offsets must preserve.
        const QPointF inView = Picture3->mapTo(Picture2, at);
        const int16_t zoom = texturewinbas::NextZoomStep(TextureZoom, steps > 0);
        // At a zoom limit the event is swallowed and nothing changes.
        if (zoom == TextureZoom)
            return true;
        // Example: at zoom 2, with the pointer at x 100 in Picture3 and x 60 in the viewport, px
        // is 50. At zoom 4 the bar is set to 200 - 60 = 140, so pixel 50 stays under the pointer.
        const double px = at.x() / TextureZoom;
        const double py = at.y() / TextureZoom;
        TextureZoom = zoom;
        Do_zoom(TextureZoom);
        // The offsets are clamped to the bars' ranges, and a negative maximum counts as 0.
        HScroll1->SetValue(std::clamp(static_cast<int>(std::lround(px * zoom - inView.x())), 0,
                                      std::max(0, HScroll1->Max())));
        VScroll2->SetValue(std::clamp(static_cast<int>(std::lround(py * zoom - inView.y())), 0,
                                      std::max(0, VScroll2->Max())));
        return true;
    }
    // Shift turns the wheel into horizontal scrolling.
    ScrollBar* bar = (event.modifiers() & Qt::ShiftModifier) ? HScroll1 : VScroll2;
    // A bar whose maximum is not above 0 has nothing to scroll.
    if (bar->Max() > 0) {
        // One notch of the wheel moves three tile pixels' worth of the picture.
        const int delta = -steps * 3 * TextureZoom / 120;
        bar->SetValue(std::clamp(bar->Value() + delta, 0, bar->Max()));
    }
    // Returning true stops Picture3 from receiving any wheel event, so the wheel never reaches
    // Picture2's own handling.
    return true;
}

bool Texturewin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture3) {
        // Modifiers are stored at the press, before Picture3 emits MouseDown, and
        // Picture3_MouseDown reads them from there.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            pressModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
        else if (event->type() == QEvent::Wheel)
            return WheelOverView(*static_cast<QWheelEvent*>(event));
        // The screen position is stored for cornerdrag::Begin and Move.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
            pointerOnScreen_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    }
    // All events, including the ones recorded above, continue to the base class.
    return ChildWindow::eventFilter(watched, event);
}

} // namespace dov
