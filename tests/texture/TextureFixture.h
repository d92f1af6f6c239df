#pragma once
// A main window with a level made for the texture windows: three pages (one all black, two patterned),
// ten extents of every shape the windows must cope with, and helpers that drive the windows by mouse
// and keyboard.
#include "EditTextExtents.h"
#include "MainformFixture.h"
#include "Texturewin.h"

#include <QColor>
#include <QPoint>

class QWidget;

namespace dov {
class PictureBox;
class TextBox;
} // namespace dov

namespace dov::test {

// The extents of TextureLevel(), by number.
enum FixtureExtent : int {
    kRect64x32 = 1,      // tile number 2, pixels (0, 0) .. (63, 31)
    kLowXTriangle = 2,   // tile number 1, no corner with XMarker 1
    kPaintRect = 3,      // tile number 1, pixels (64, 32) .. (95, 63)
    kBlackRect = 4,      // tile number 0 (all black), pixels (0, 0) .. (63, 31)
    kBlackTriangle = 5,  // tile number 0, corners (10, 10), (30, 10), (10, 30), fourth all zero
    kQuadAsTriangle = 6, // tile number 0, a quadrilateral whose fourth corner is pixel (0, 0)
    kNoHighX = 7,        // no corner marked as the high x side
    kMissingTile = 8,    // on tile number 300, which the level does not have
    kWideAttribute = 9,  // Attribute 40000
    kWholeTile = 10,     // tile number 2, all of it
};
constexpr int kFixtureExtents = 10;

LevelDesc TextureLevel();

class TextureFixture : public MainformFixture {
  protected:
    void SetUp() override;

    void LoadLevel(const LevelDesc& desc);
    Texturewin* OpenTexturewin();
    EditTextExtents* OpenEditor();
    Texturewin* TextureWindow() const;
    EditTextExtents* Editor() const;

    // Shows extent n in the texture window by typing its number and pressing "Texture :".
    void ShowInTexturewin(int n);
    // Shows extent n in the editor by typing its number and pressing "Go to".
    void ShowInEditor(int n);
};

// Replaces the box's text by typing text, character by character.
void Type(TextBox* box, const QString& text);
// Empties the box as a user does: everything selected, then Backspace.
void Empty(TextBox* box);
void Click(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint(1, 1));
void Press(QWidget* widget, Qt::MouseButton button, QPoint at);
// Moves the mouse over widget with buttons held.
void Drag(QWidget* widget, Qt::MouseButtons buttons, QPoint to);
void Release(QWidget* widget, Qt::MouseButton button, QPoint at);

// The colour of palette index p of the current level as the screen shows it.
QColor PaletteColour(int paletteIndex);
// The colour page pixel (x, y) of the current level shows.
QColor PageColour(int page, int x, int y);
QColor PixelColour(const PictureBox* picture, int x, int y);
bool IsOutlineGrey(const PictureBox* picture, int x, int y);
int CountOutlinePixels(const PictureBox* picture);

} // namespace dov::test
