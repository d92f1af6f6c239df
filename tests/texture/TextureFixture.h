#pragma once
// A level document made for the texture windows: three pages (one all black, two patterned), ten extents
// of every shape the windows must cope with, a stand-in for the main window that keeps the windows'
// registry and menu marks, and helpers that drive the windows by mouse and keyboard.
#include "EditTextExtents.h"
#include "LevelBuilder.h"
#include "LevelDocument.h"
#include "PageBitmaps.h"
#include "PlatformServices.h"
#include "ScriptedDialogs.h"
#include "ScrollBar.h"
#include "ShellHost.h"
#include "Texturewin.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QColor>
#include <QPoint>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// What the texture windows need of the main window: the registry of child windows (made here as the
// main window makes them), the services, the page bitmaps following the document (made before any window
// follows it) and the marks of the texture menu. Windows stay top-level windows.
class StandInHost : public ShellHost {
  public:
    StandInHost(PlatformServices& services, LevelDocument& doc);
    PlatformServices& Services() override { return services_; }
    const PageBitmaps& Bitmaps() override { return bitmaps_; }
    const PageBitmaps& Bitmaps() const { return bitmaps_; }
    WindowRegistry& Registry() override { return registry_; }
    QMdiSubWindow* AddChildWindow(QWidget*) override { return nullptr; }
    void SetZoomMenuEnabled(bool enabled) override { ZoomMenuEnabled = enabled; }
    bool DrawTextureExtentsChecked() const override { return DrawExtents; }
    void SetDrawTextureExtentsChecked(bool checked) override { DrawExtents = checked; }
    bool DrawLevelChecked() const override { return false; }
    void SetGraphicSetFileEntriesVisible(bool) override {}
    void SetStatusPanel(int, const QString&) override {}
    void SelectFacesOfExtent(int k) override { SelectedFacesOf = k; }

    bool ZoomMenuEnabled = false;
    int SelectedFacesOf = 0; // the extent whose faces "Select Faces Using This Extent" asked for last
    bool DrawExtents = false;

  private:
    PlatformServices& services_;
    PageBitmaps bitmaps_;
    WindowRegistry registry_;
    QObject following_; // ends the registry's refresh on the document's changes before the registry goes
};

class TextureFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the level of desc the document's level, as loading its file does.
    void LoadLevel(const LevelDesc& desc);
    void LoadFile(const QString& path);
    // Opens the windows as their menu entries do.
    Texturewin* OpenTexturewin();
    EditTextExtents* OpenEditor();
    Texturewin* TextureWindow();
    EditTextExtents* Editor();
    WindowRegistry& Registry() { return host.Registry(); }
    // The zoom entries of the Textures menu: the texture window (made unshown when needed) at zoom.
    void ZoomTexturewin(int16_t zoom);
    // "Draw Texture Extents".
    void ToggleTextureExtents();

    // Shows extent n in the texture window by typing its number and pressing "Texture :".
    void ShowInTexturewin(int n);
    // Shows extent n in the editor by typing its number and pressing "Go to".
    void ShowInEditor(int n);

    // The colour of palette index p of the document's level as the screen shows it.
    QColor PaletteColour(int paletteIndex) const;
    // The colour page pixel (x, y) of the document's level shows.
    QColor PageColour(int page, int x, int y) const;
    // The bytes of page (1-based).
    std::vector<uint8_t> PageBytes(int page) const;
    // Whether the bitmap of page holds exactly the page's bytes.
    testing::AssertionResult BitmapEqualsBytes(int page) const;

    QTemporaryDir drive;
    QTemporaryDir files;
    ScriptedDialogs dialogs;
    PlatformServices services{drive.path(), dialogs};
    Gdi& gdi = services.Graphics();
    LevelDocument doc;
    StandInHost host{services, doc};
};

// The windows a fixture opens through their menu entries before each test.
enum OpenedWindows : unsigned { kOpenTexturewin = 1, kOpenEditor = 2 };

template <unsigned opened> class WindowsFixture : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        if (opened & kOpenTexturewin) {
            window = OpenTexturewin();
            ASSERT_NE(window, nullptr);
        }
        if (opened & kOpenEditor) {
            editor = OpenEditor();
            ASSERT_NE(editor, nullptr);
        }
    }

    Texturewin* window = nullptr;
    EditTextExtents* editor = nullptr;
};

// The texture window open on kPaintRect, ready to paint into.
class PaintingFixture : public WindowsFixture<kOpenTexturewin> {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ShowInTexturewin(kPaintRect);
    }

    // Sets the brush size with the brush scroll bar.
    void SetBrush(int size) {
        window->HScroll2->Bar().setValue(size - 1);
        ASSERT_EQ(window->HScroll2->Value(), size);
    }
};

// Replaces the box's text by typing text, character by character.
void Type(TextBox* box, const QString& text);
// Empties the box as a user does: everything selected, then Backspace.
void Empty(TextBox* box);
void Click(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint(1, 1));
void Press(QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {});
// Moves the mouse over widget with buttons held.
void Drag(QWidget* widget, Qt::MouseButtons buttons, QPoint to);
void Release(QWidget* widget, Qt::MouseButton button, QPoint at);

// The colour of palette index p of doc's level as the screen shows it, and the colour page pixel (x, y)
// of doc's level shows.
QColor PaletteColour(const LevelDocument& doc, int paletteIndex);
QColor PageColour(const LevelDocument& doc, int page, int x, int y);
QColor PixelColour(const PictureBox* picture, int x, int y);
bool IsOutlineGrey(const PictureBox* picture, int x, int y);
int CountOutlinePixels(const PictureBox* picture);

} // namespace dov::test
