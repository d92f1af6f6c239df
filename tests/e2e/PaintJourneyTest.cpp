// Painting: colours picked in the palette window, a stroke with each mouse button in the texture window,
// the level saved under a new name and loaded again. The new file differs from the old one in exactly
// the painted pixels of the page.
#include "CommandButton.h"
#include "JourneyFixture.h"
#include "PictureBox.h"
#include "TextBox.h"
#include "Texturewin.h"
#include "palettewin.h"

#include <QAction>

namespace dov::test {
namespace {

using PaintJourneyTest = JourneyFixture;

constexpr int kZoom = 4; // the texture window at 400%

// Where extent pixel p lies on the enlarged picture: the middle of its zoomed square.
QPoint OnPicture(QPoint p) {
    return QPoint(p.x() * kZoom + kZoom / 2, p.y() * kZoom + kZoom / 2);
}

// One stroke: the button goes down on the first pixel, the mouse moves over the others, the button
// comes up on the last.
void Stroke(QWidget* picture, Qt::MouseButton button, const std::vector<QPoint>& pixels) {
    PressAt(picture, button, OnPicture(pixels.front()));
    for (std::size_t i = 1; i < pixels.size(); ++i)
        DragTo(picture, OnPicture(pixels[i]));
    ReleaseAt(picture, button, OnPicture(pixels.back()));
}

TEST_F(PaintJourneyTest, StrokesWithBothColoursChangeExactlyThePaintedBytesOfTheSavedFile) {
    const LevelDesc desc = RichLevel();
    const QString original = LoadLevel("level.lvx", desc);
    // Extent 2 is a rectangle of page 2; its first corner is the top left.
    constexpr int kExtent = 2;
    const TextureExtent& extent = desc.TextureExtents.Items.at(kExtent - 1);
    const int page = extent.Tile + 1;
    const int left = extent.Corner(1).XPixel;
    const int top = extent.Corner(1).YPixel;

    // A stroke along a row with the left button and one down a column with the right, in extent pixels.
    std::vector<QPoint> leftStroke;
    std::vector<QPoint> rightStroke;
    for (int x = 3; x <= 12; ++x)
        leftStroke.push_back({x, 2});
    for (int y = 4; y <= 11; ++y)
        rightStroke.push_back({14, y});
    // Colours that none of the stroke's pixels holds yet, so that every painted byte changes.
    const auto unusedFrom = [&](int index) {
        const auto used = [&](int candidate) {
            for (const auto* stroke : {&leftStroke, &rightStroke})
                for (const QPoint& p : *stroke)
                    if (desc.TilePixel(page, left + p.x(), top + p.y()) == candidate)
                        return true;
            return false;
        };
        while (used(index))
            ++index;
        return index;
    };
    const int leftIndex = unusedFrom(70);
    const int rightIndex = unusedFrom(leftIndex + 90);

    Choose(main->viewPal);
    palettewin* palette = Window<palettewin>(RegistryEntry::Palette);
    ASSERT_NE(palette, nullptr);
    PickColour(*palette, Qt::LeftButton, leftIndex);
    PickColour(*palette, Qt::RightButton, rightIndex);
    EXPECT_EQ(PixelAt(palette->Picture2, 5, 5), ScreenColour(desc, leftIndex));
    EXPECT_EQ(PixelAt(palette->Picture3, 5, 5), ScreenColour(desc, rightIndex));

    Choose(main->ViewTextures);
    Texturewin* texture = Window<Texturewin>(RegistryEntry::Texture);
    ASSERT_NE(texture, nullptr);
    TypeInto(texture->Text1, QString::number(kExtent));
    ClickButton(texture->Command1);
    Choose(main->vz400);
    Stroke(texture->Picture3, Qt::LeftButton, leftStroke);
    Stroke(texture->Picture3, Qt::RightButton, rightStroke);

    const QString saved = SaveLevelAs("painted.lvx");
    LoadThroughMenu(saved);
    EXPECT_EQ(dialogs.Messages(), QStringList{"File Saved Succesfully"});

    // The file: the painted pixels' bytes of the page and nothing else.
    const std::vector<uint8_t> before = ReadFileBytes(original);
    const std::vector<uint8_t> after = ReadFileBytes(saved);
    const std::size_t pageStart =
        Build(desc).Offset("Tiles") + static_cast<std::size_t>(page - 1) * kTileBytes;
    const auto offsetOf = [&](QPoint p) {
        return pageStart + static_cast<std::size_t>((top + p.y()) * kTileSize + left + p.x());
    };
    std::set<std::size_t> painted;
    for (const auto& [stroke, index] :
         {std::pair{&leftStroke, leftIndex}, std::pair{&rightStroke, rightIndex}}) {
        for (const QPoint& p : *stroke) {
            painted.insert(offsetOf(p));
            ASSERT_LT(offsetOf(p), after.size());
            EXPECT_EQ(after[offsetOf(p)], index) << "pixel " << p.x() << "," << p.y();
        }
    }
    EXPECT_EQ(DifferingOffsets(before, after), painted);

    // The loaded file shows the strokes in the texture window, which the load refreshed.
    ASSERT_EQ(Window<Texturewin>(RegistryEntry::Texture), texture);
    for (const QPoint& p : leftStroke)
        EXPECT_EQ(PixelAt(texture->Picture1, p.x(), p.y()), ScreenColour(desc, leftIndex));
    for (const QPoint& p : rightStroke)
        EXPECT_EQ(PixelAt(texture->Picture1, p.x(), p.y()), ScreenColour(desc, rightIndex));
}

} // namespace
} // namespace dov::test
