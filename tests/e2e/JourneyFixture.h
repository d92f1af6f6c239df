#pragma once
// A user's whole session in the real main window: the level files come in and go out through the File
// menu and the scripted dialogs, and the windows are driven with the mouse and the keyboard only
// (menu entries, clicks on buttons, pictures and scroll bar arrows, drags, typed text). What comes out
// is checked in the saved files, byte by byte against levels built by the tests' own writer.
#include "MainformFixture.h"

#include <QColor>
#include <QGuiApplication>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QMdiSubWindow;
class QWidget;

namespace dov {
class EditTextExtents;
class PictureBox;
class ScrollBar;
class TextBox;
class palettewin;
class view3DRoom;
} // namespace dov

namespace dov::test {

class JourneyFixture : public MainformFixture {
  protected:
    // A menu entry chosen, and the events it caused processed.
    void Choose(QAction* action);
    // File > Load KZ Data of a level written from desc under name; the load must succeed.
    QString LoadLevel(const QString& name, const LevelDesc& desc);
    // File > Save As under name in the scratch folder; returns the path. The save must be confirmed.
    QString SaveLevelAs(const QString& name);

    // The live window of a registry entry, as its class.
    template <typename W> W* Window(RegistryEntry entry) { return dynamic_cast<W*>(Windows().Window(entry)); }
};

// A journey through the 3D view: "Draw Room" opens it and its first frame is waited for; the view is
// closed before the main window goes. OpenGL needs an X server: such journeys skip themselves elsewhere.
class RoomViewJourneyFixture : public JourneyFixture {
  protected:
    void TearDown() override;
    static bool HasDisplay();
    // "Draw Room", then the view's first frame; null (with a failure) when it did not open or draw.
    view3DRoom* OpenRoomView();
    // Asks for a frame and lets events run until it has been drawn; false when none came.
    static bool WaitForFrame(view3DRoom& view);
};

#define SKIP_JOURNEY_WITHOUT_DISPLAY()                                                                       \
    if (!HasDisplay())                                                                                       \
    GTEST_SKIP() << "OpenGL needs an X server (platform " << QGuiApplication::platformName().toStdString()   \
                 << ")"

// Mouse and keyboard, as a person uses them.
void ClickButton(QAbstractButton* button);
void ClickAt(QWidget* widget, Qt::MouseButton button, QPoint at);
void PressAt(QWidget* widget, Qt::MouseButton button, QPoint at);
// Moves the mouse over widget with the pressed buttons still held.
void DragTo(QWidget* widget, QPoint to);
void ReleaseAt(QWidget* widget, Qt::MouseButton button, QPoint at);
// Clicks into the box, selects everything in it (Ctrl+A) and types text.
void TypeInto(TextBox* box, const QString& text);
// Clicks the arrow at one end of the bar: towards higher values when up is set.
void ClickArrow(ScrollBar& bar, bool up);
// Clicks the arrows until the bar shows value; each click must move it by one.
void ScrollTo(ScrollBar& bar, int value);
// Clicks the palette window's grid on the square of palette index (0-based) with button.
void PickColour(palettewin& window, Qt::MouseButton button, int paletteIndex);
// Drags a child window's frame by its title bar by delta pixels.
void DragTitleBar(QMdiSubWindow* frame, QPoint delta);
// Clicks the close button of a child window's frame.
void ClickCloseButton(QMdiSubWindow* frame);

// The screen colour of palette index (0-based) of a level: each component x 4.
QColor ScreenColour(const LevelDesc& desc, int paletteIndex);
// The colour a picture box holds at pixel (x, y).
QColor PixelAt(const PictureBox* picture, int x, int y);

// The offsets at which two files differ; a file longer than the other differs at every extra byte.
std::set<std::size_t> DifferingOffsets(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// The editor's eighteen field boxes, each with the value of its field in extent: Text1 tile, Text10
// attribute, Text2 .. Text9 the corners' pixels, Text13 .. Text16 and Text17 .. Text20 their x and y
// markers.
std::vector<std::pair<TextBox*, int>> FieldValues(const EditTextExtents& editor, const TextureExtent& extent);
// Types every field of extent into the editor's boxes.
void TypeExtent(const EditTextExtents& editor, const TextureExtent& extent);
// Whether the editor shows extent number as its number (Text21) and the record in its field boxes.
testing::AssertionResult EditorShows(const EditTextExtents& editor, int number, const TextureExtent& extent);

} // namespace dov::test
