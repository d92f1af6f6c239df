#pragma once
// The texture window: one texture extent at a time, at actual size and enlarged, with painting into its
// tile. Its work is done by texturewinbas.
#include "ChildWindow.h"
#include "ExtentBounds.h"
#include "ExtentHandles.h"
#include "GrowingColumn.h"
#include "LevelDocument.h"
#include "PaintStroke.h"

#include <QPoint>
#include <cstdint>
#include <optional>

class QWheelEvent;

namespace dov {

class CheckBox;
class ExtentUsageStrip;
class CommandButton;
class PixelGrid;
class Label;
class PictureBox;
class ScrollBar;
class TextBox;

class Texturewin : public ChildWindow {
    Q_OBJECT
  public:
    Texturewin(LevelDocument& doc, ShellHost& host);

    LevelDocument& Doc() const { return doc_; }

    // Shows the extent again from the current level: the extent selector is limited to the extents
    // there are (which moves the shown extent when it was beyond them), then the extent is redrawn.
    void do_dirty() override;
    // Shows the current extent at zoomlev.
    void Do_zoom(int16_t& zoomlev);
    // Flips the check mark of "Draw Texture Extents" and redraws, so the outline appears or goes.
    void M_TextExtent();

    int16_t TextureZoom = 2;           // zoom factor of Picture3
    int ShownExtent = 0;               // 1-based number of the extent shown
    bool PaintingActive = false;       // a mouse button went down on Picture3 and has not come up yet
    ExtentBoundsRecord ExtentBounds;   // rectangle of the extent drawn last
    int CurrentExtent = 0;             // the extent drawn last, whose rectangle ExtentBounds holds
    std::optional<PaintStroke> Stroke; // the stroke in progress while a button is down on Picture3
    // The extent pixel painted last in the shown extent: the next pointer position of the stroke, or a
    // Shift+click, paints the line from it. Cleared when another extent is shown.
    std::optional<QPoint> LastPaintPixel;

    CommandButton* Command1 = nullptr;      // "Texture :": go to the number in Text1
    TextBox* Text1 = nullptr;               // the extent number
    ScrollBar* VScroll1 = nullptr;          // extent selector: value + 1 is the extent
    PictureBox* Picture1 = nullptr;         // the extent at actual size; clicks zoom
    Label* Label1 = nullptr;                // "Brush Size"
    PictureBox* Picture4 = nullptr;         // brush size preview
    ScrollBar* HScroll2 = nullptr;          // brush size in tile pixels, 1..20
    PictureBox* Picture2 = nullptr;         // viewport of Picture3
    PictureBox* Picture3 = nullptr;         // the extent enlarged; the painting surface
    ScrollBar* HScroll1 = nullptr;          // horizontal scroll of Picture3
    ScrollBar* VScroll2 = nullptr;          // vertical scroll of Picture3
    PictureBox* LeftSwatch = nullptr;       // the left button's colour
    PictureBox* RightSwatch = nullptr;      // the right button's colour
    Label* Readout = nullptr;               // the pixel under the pointer, its colour, the zoom and brush
    ExtentUsageStrip* UsageStrip = nullptr; // where the shown extent is used, and selecting its faces
    CheckBox* GridCheck = nullptr;          // "Grid": lines between the pixels from zoom 4 up
    CommandButton* FitButton = nullptr;     // "Fit": the zoom at which the extent fills the view
    PixelGrid* Grid = nullptr;              // the grid layer over Picture3
    ExtentHandles* Handles = nullptr;       // the extent's corner handles over Picture3
    std::optional<CornerDrag> Drag;         // the corner drag in progress while a button is down on a handle
    GrowingColumn Column;                   // makes room for Picture1 up to a whole tile
    int DragCount = 0;                      // drags so far, which give each drag its own undo step
    std::optional<QPoint> ReadoutAt;        // the pointer position the readout describes, once there is one

    // Shows the two painting colours in the swatches.
    void ShowColours();
    // Describes the pixel under pointer position (X, Y) of Picture3 in the readout line.
    void ShowReadout(int X, int Y);
    // The readout again for the last pointer position: after a change of the level or the zoom.
    void RefreshReadout();
    // The zoom keys and "Fit": the shown extent at the next larger or smaller zoom step, or at the
    // largest zoom at which it shows whole in the view.
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();
    // The brush keys: one tile pixel larger or smaller, within the bar's limits.
    void StepBrush(int step);

  protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The window's keys, each an action under the name and with the keys of the program's key table.
    void AddKeys();
    void BuildControls();
    void ConnectControls();
    void Form_Load();

    void Command1_Click();
    void VScroll1_Change();
    // What choosing an extent ends with: its number in Text1, the view scrolled back to its start.
    void FinishExtentChoice();
    void HScroll1_Change();
    void VScroll2_Change();
    void HScroll2_Change();
    void Picture1_MouseDown(int button);
    void Picture3_MouseDown(int button, double x, double y);
    void Picture3_MouseMove(int buttons, double x, double y);
    void Picture3_MouseUp();
    // Ctrl+click: the colour under the pointer becomes the button's painting colour.
    void PickColour(int button, QPoint pixel);
    // The wheel over the zoomed picture: Ctrl zooms about the pointer, Shift scrolls across, else down.
    bool WheelOverView(const QWheelEvent& event);

    Qt::KeyboardModifiers pressModifiers_; // the keys held as the last button went down on Picture3
    QPoint pointerOnScreen_;               // where the last press or move over Picture3 was, on screen

    LevelDocument& doc_;
};

} // namespace dov
