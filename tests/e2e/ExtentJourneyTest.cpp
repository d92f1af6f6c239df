// Texture extents: one edited field by field in the extent editor, a slip taken back with "Undo
// Change", a new one added and typed in whole, the level saved and loaded again. The file holds the
// records as typed and nothing else changed.
#include "CommandButton.h"
#include "EditTextExtents.h"
#include "JourneyFixture.h"
#include "TextBox.h"

#include <QAction>

namespace dov::test {
namespace {

using ExtentJourneyTest = JourneyFixture;

TEST_F(ExtentJourneyTest, EditedAndAddedExtentsAreSavedAsTyped) {
    const LevelDesc desc = RichLevel();
    LoadLevel("extents.lvx", desc);
    Choose(main->M_editTextExtent);
    EditTextExtents* editor = Window<EditTextExtents>(RegistryEntry::ExtentEditor);
    ASSERT_NE(editor, nullptr);
    LevelDesc expected = desc;

    // Extent 2 moves to another tile and rectangle and gets another attribute.
    constexpr int kEdited = 2;
    TypeInto(editor->Text21, QString::number(kEdited));
    ClickButton(editor->Command8); // Go to
    ASSERT_TRUE(EditorShows(*editor, kEdited, desc.TextureExtents.Items[kEdited - 1]));
    TextureExtent edited = desc.TextureExtents.Items[kEdited - 1];
    const std::pair<TextBox*, int> typed[] = {
        {editor->Text1, 2},   {editor->Text10, 4660}, {editor->Text2, 70},  {editor->Text3, 140},
        {editor->Text4, 101}, {editor->Text5, 140},   {editor->Text6, 101}, {editor->Text7, 171},
        {editor->Text8, 70},  {editor->Text9, 171},
    };
    for (const auto& [box, value] : typed)
        TypeInto(box, QString::number(value));
    edited.Tile = 2;
    edited.Attribute = 4660;
    edited.Corner(1).XPixel = 70;
    edited.Corner(1).YPixel = 140;
    edited.Corner(2).XPixel = 101;
    edited.Corner(2).YPixel = 140;
    edited.Corner(3).XPixel = 101;
    edited.Corner(3).YPixel = 171;
    edited.Corner(4).XPixel = 70;
    edited.Corner(4).YPixel = 171;
    expected.TextureExtents.Items[kEdited - 1] = edited;
    ClickButton(editor->Command6); // View Change
    EXPECT_EQ(editor->Text11->Text(), QString::number(101 - 70 + 1));
    EXPECT_EQ(editor->Text12->Text(), QString::number(171 - 140 + 1));

    // A slip in a marker, taken back: the record returns to what View Change showed.
    TypeInto(editor->Text13, "7");
    ClickButton(editor->Command7); // Undo Change
    EXPECT_TRUE(EditorShows(*editor, kEdited, edited));

    // A new extent, every field typed.
    ClickButton(editor->Command5); // Add
    const int added = static_cast<int>(desc.TextureExtents.Items.size()) + 1;
    ASSERT_EQ(editor->Text21->Text(), QString::number(added));
    const TextureExtent newExtent =
        TriExtent(1, Corner(1, 20, 1, 30), Corner(255, 60, 1, 30), Corner(1, 20, 255, 90), 513);
    TypeExtent(*editor, newExtent);
    expected.TextureExtents.Items.push_back(newExtent);

    const QString saved = SaveLevelAs("extents-edited.lvx");
    LoadThroughMenu(saved);
    EXPECT_EQ(dialogs.Messages(), QStringList{"File Saved Succesfully"});
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(saved), Build(expected)));

    // The editor, refreshed by the load, shows the records as typed.
    ASSERT_EQ(Window<EditTextExtents>(RegistryEntry::ExtentEditor), editor);
    TypeInto(editor->Text21, QString::number(kEdited));
    ClickButton(editor->Command8);
    EXPECT_TRUE(EditorShows(*editor, kEdited, edited));
    TypeInto(editor->Text21, QString::number(added));
    ClickButton(editor->Command8);
    EXPECT_TRUE(EditorShows(*editor, added, newExtent));
}

} // namespace
} // namespace dov::test
