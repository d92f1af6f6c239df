// Palette: one colour tuned with the adjustment window's bars and applied, the palette saved to a file,
// that file loaded into another level, the other level saved. Only its palette bytes change.
#include "CommandButton.h"
#include "JourneyFixture.h"
#include "PaletteAdjust.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "palettewin.h"

#include <QAction>

namespace dov::test {
namespace {

using PaletteJourneyTest = JourneyFixture;

// A component moved by steps, towards whichever end leaves room.
uint8_t Nudged(uint8_t component, int steps) {
    return static_cast<uint8_t>(component + steps <= 63 ? component + steps : component - steps);
}

TEST_F(PaletteJourneyTest, ATunedColourCarriedByAPaletteFileIsAllThatChangesInTheOtherLevel) {
    const LevelDesc first = RichLevel();
    LoadLevel("first.lvx", first);
    constexpr int kTuned = 77; // palette index of the colour tuned

    // Pick the colour, then Edit Palette: the bars start from it.
    Choose(main->viewPal);
    palettewin* palette = Window<palettewin>(RegistryEntry::Palette);
    ASSERT_NE(palette, nullptr);
    PickColour(*palette, Qt::LeftButton, kTuned);
    Choose(main->M_editPalette);
    PaletteAdjust* adjust = main->findChild<PaletteAdjust*>();
    ASSERT_NE(adjust, nullptr);
    const PaletteEntry old = first.Palette[kTuned];
    EXPECT_EQ(adjust->HScroll1->Value(), old.r);
    EXPECT_EQ(adjust->HScroll2->Value(), old.g);
    EXPECT_EQ(adjust->HScroll3->Value(), old.b);

    const PaletteEntry tuned{Nudged(old.r, 5), Nudged(old.g, 9), Nudged(old.b, 2)};
    ScrollTo(*adjust->HScroll1, tuned.r);
    ScrollTo(*adjust->HScroll2, tuned.g);
    ScrollTo(*adjust->HScroll3, tuned.b);
    ClickButton(adjust->Command1); // Apply
    const QColor tunedOnScreen(tuned.r * 4, tuned.g * 4, tuned.b * 4);
    EXPECT_EQ(PixelAt(palette->Picture1, (kTuned % 32) * 10 + 5, (kTuned / 32) * 10 + 5), tunedOnScreen);
    EXPECT_EQ(PixelAt(palette->Picture2, 5, 5), tunedOnScreen);

    const QString paletteFile = files.filePath("tuned.pal");
    dialogs.QueueFileName(paletteFile);
    Choose(main->M_savePal);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Palette Saved"});

    // The other level: the same content with every colour different.
    LevelDesc second = RichLevel();
    for (PaletteEntry& entry : second.Palette)
        entry = {uint8_t(63 - entry.r), uint8_t(63 - entry.g), uint8_t(63 - entry.b)};
    const QString secondFile = LoadLevel("second.lvx", second);
    dialogs.QueueFileName(paletteFile);
    Choose(main->M_loadPalette);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Palette Saved"}) << "a good palette load says nothing";
    EXPECT_EQ(PixelAt(palette->Picture1, (kTuned % 32) * 10 + 5, (kTuned / 32) * 10 + 5), tunedOnScreen);
    const QString saved = SaveLevelAs("second-recoloured.lvx");

    LevelDesc expected = second;
    expected.Palette = first.Palette;
    expected.Palette[kTuned] = tuned;
    const std::vector<uint8_t> bytes = ReadFileBytes(saved);
    EXPECT_TRUE(SameBytesAsBuilt(bytes, Build(expected)));
    const BuiltLevel secondBuilt = Build(second);
    const Field& paletteField = secondBuilt.field("Palette");
    const std::set<std::size_t> changed = DifferingOffsets(ReadFileBytes(secondFile), bytes);
    EXPECT_FALSE(changed.empty());
    for (std::size_t offset : changed)
        EXPECT_TRUE(offset >= paletteField.Offset && offset < paletteField.Offset + paletteField.Size)
            << "byte " << offset << " in " << secondBuilt.FieldAt(offset);
}

} // namespace
} // namespace dov::test
