#pragma once
// The main window with a level whose two pages use every palette index, and helpers to look at the
// palette window, the tile bitmaps and the palette files.
#include "Gdi.h"
#include "MainformFixture.h"
#include "PictureBox.h"
#include "TileStore.h"
#include "palettewin.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

namespace dov::test {

// A registered window that counts its refreshes.
class RefreshCounter : public ChildWindow {
  public:
    RefreshCounter(ShellHost& host, RegistryEntry entry) : ChildWindow(host, entry) {}
    void do_dirty() override { ++Refreshes; }
    int Refreshes = 0;
};

class PaletteFixture : public MainformFixture {
  protected:
    // Page 1 pixel (x, y) is palette index x, page 2 index 255 - x; every entry has a colour of its own,
    // entry 0 is (10, 20, 30).
    static LevelDesc PaletteLevel() {
        LevelDesc level = MinimalLevel();
        level.Tiles.clear();
        level.AddTile([](int x, int) { return uint8_t(x); });
        level.AddTile([](int x, int) { return uint8_t(255 - x); });
        level.SetDistinctPalette();
        level.SetPaletteEntry(1, 10, 20, 30);
        return level;
    }

    void LoadPaletteLevel(const LevelDesc& level = PaletteLevel()) {
        LoadThroughMenu(WriteLevel("palette.lvx", level));
        ASSERT_TRUE(main->LevelLoaded());
    }

    palettewin* PaletteWindow() {
        return dynamic_cast<palettewin*>(Windows().Window(RegistryEntry::Palette));
    }

    // A window on the texture extent editor's entry, flagged open, that counts refreshes.
    RefreshCounter* OpenRefreshCounter() {
        Windows().SetFactory(RegistryEntry::ExtentEditor,
                             [this] { return new RefreshCounter(*main, RegistryEntry::ExtentEditor); });
        return dynamic_cast<RefreshCounter*>(Windows().Open(RegistryEntry::ExtentEditor));
    }

    // How palette entry index (0-based) looks on screen.
    static QColor Shown(const PaletteEntry& entry) { return QColor(entry.r * 4, entry.g * 4, entry.b * 4); }
    QColor Shown(int index) { return Shown(Level().Palette.at(index)); }

    // The colour of the first pixel of page t that holds palette index.
    QColor TilePixelOfIndex(int t, int index) {
        const QImage image = gdi.BitmapImage(Tiles().TileBitmaps(t));
        const int x = t == 1 ? index : 255 - index;
        return image.pixelColor(x, 17);
    }

    // Whether every page's colour table is the current palette x 4.
    ::testing::AssertionResult TilesShowThePalette() {
        for (int t = 1; t <= Tiles().TileBitmaps.size(); ++t) {
            const QImage image = gdi.BitmapImage(Tiles().TileBitmaps(t));
            for (int i = 0; i < 256; ++i) {
                if (image.color(i) != Shown(i).rgb())
                    return ::testing::AssertionFailure() << "page " << t << " colour " << i;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Whether the grid shows every palette entry over its whole square.
    ::testing::AssertionResult GridShowsThePalette(const palettewin& window) {
        const QImage& image = window.Picture1->Image();
        for (int k = 0; k < 256; ++k) {
            const int x = (k % 32) * 10;
            const int y = (k / 32) * 10;
            for (QPoint at : {QPoint(x, y), QPoint(x + 9, y + 9), QPoint(x + 5, y + 2)}) {
                if (image.pixelColor(at) != Shown(k))
                    return ::testing::AssertionFailure()
                           << "colour " << k << " at " << at.x() << "," << at.y();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The colour a swatch is filled with, checked over its whole area.
    static QColor SwatchColour(const PictureBox& swatch) {
        const QImage& image = swatch.Image();
        const QColor colour = image.pixelColor(15, 15);
        EXPECT_EQ(image.pixelColor(0, 0), colour);
        EXPECT_EQ(image.pixelColor(30, 30), colour);
        return colour;
    }

    // A press and release of one button at a point of a widget (QTest takes the point 0, 0 for the
    // widget's centre, so the events are sent here).
    static void ClickAt(QWidget* widget, Qt::MouseButton button, QPointF at) {
        const QPointF global = widget->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    QString WritePaletteText(const QString& name, const std::string& text) {
        return WriteFile(files, name, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

} // namespace dov::test
