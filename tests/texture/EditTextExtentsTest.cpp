// The texture extent editor: the fields of the extent shown, the rule by which typed text becomes a
// field, stepping through the extents, adding one, and showing and undoing changes.
#include "CommandButton.h"
#include "PictureBox.h"
#include "TextBox.h"
#include "TextureFixture.h"

#include <QAction>

namespace dov::test {
namespace {

// Tests reach the open editor through the editor member and the level through doc, both from the
// WindowsFixture base; Shown, BoxTexts and the Type and Empty helpers all act on that one editor.
class EditTextExtentsTest : public WindowsFixture<kOpenEditor> {
  protected:
    // Returns a reference into the document's level for the editor's EditExtent, not a copy, so
    // reading it right after Type shows what the box has just written into the record.
    const TextureExtent& Shown() const { return doc.Level().TextureExtents(editor->EditExtent); }

    // The texts of the eighteen field boxes and Text21, Text11 and Text12.
    std::vector<QString> BoxTexts() const {
        // The order is the field boxes first, then Text21, Text11 and Text12, and it never varies,
        // so two calls can be compared as whole vectors in the undo test.
        std::vector<QString> texts;
        for (const FieldBox& field : editor->FieldBoxes)
            texts.push_back(field.Box->Text());
        for (const TextBox* box : {editor->Text21, editor->Text11, editor->Text12})
            texts.push_back(box->Text());
        return texts;
    }
};

TEST_F(EditTextExtentsTest, OpensOnTheFirstExtentWithEveryFieldItsPreviewAndOutline) {
    EXPECT_EQ(editor->windowTitle(), "Edit Texture Extents");
    EXPECT_EQ(Registry().Place(RegistryEntry::ExtentEditor).OpenFlag, -1);
    EXPECT_EQ(editor->EditExtent, 1);
    // Extent 1 is the rectangle from (0, 0) to (63, 31) on tile 2, so Text11 and Text12 read its
    // size: 63 - 0 + 1 = 64 wide and 31 - 0 + 1 = 32 high.
    const std::pair<TextBox*, QString> expected[] = {
        {editor->Text21, "1"},   {editor->Text1, "2"},    {editor->Text10, "0"},   {editor->Text2, "0"},
        {editor->Text3, "0"},    {editor->Text4, "63"},   {editor->Text5, "0"},    {editor->Text6, "63"},
        {editor->Text7, "31"},   {editor->Text8, "0"},    {editor->Text9, "31"},   {editor->Text13, "1"},
        {editor->Text14, "255"}, {editor->Text15, "255"}, {editor->Text16, "1"},   {editor->Text17, "1"},
        {editor->Text18, "1"},   {editor->Text19, "255"}, {editor->Text20, "255"}, {editor->Text11, "64"},
        {editor->Text12, "32"}};
    for (const auto& [box, text] : expected)
        EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();
    // The preview is sized to the extent and centred in Picture2: (Picture2 width - 64) / 2 across
    // and (Picture2 height - 32) / 2 down.
    EXPECT_EQ(editor->Picture1->size(), QSize(64, 32));
    EXPECT_EQ(editor->Picture1->pos(),
              QPoint((editor->Picture2->width() - 64) / 2, (editor->Picture2->height() - 32) / 2));
    EXPECT_EQ(PixelColour(editor->Picture1, 10, 10), PageColour(3, 10, 10));
    EXPECT_TRUE(IsOutlineGrey(editor->Picture1, 0, 0));
}

// Stepping through all kFixtureExtents records must leave the vector equal to its copy; the last
// two extents hold edge values the boxes must still show unaltered.
TEST_F(EditTextExtentsTest, ShowingAnExtentNeverChangesIt) {
    const LevelData before = doc.Level();
    for (int n = 1; n <= kFixtureExtents; ++n)
        ShowInEditor(n);
    EXPECT_TRUE(doc.Level().TextureExtents == before.TextureExtents);
    ShowInEditor(kWideAttribute);
    EXPECT_EQ(editor->Text10->Text(), "40000");
    ShowInEditor(kMissingTile);
    EXPECT_EQ(editor->Text1->Text(), "300");
    // Tile 300 is beyond the level's tiles, so the size boxes read 0 and the preview shrinks to
    // nothing rather than failing.
    EXPECT_EQ(editor->Text11->Text(), "0") << "a tile the level does not have shows nothing";
    EXPECT_EQ(editor->Picture1->size(), QSize(0, 0));
}

// One typing step: an empty text means the box is emptied, since typing nothing would leave its
// old text.
struct TypedField {
    const char* text;  // typed into the box
    int field;         // the field afterwards
    const char* shown; // the box's text afterwards
};

struct BoxCase {
    const char* name;
    int box; // index into FieldBoxes
    std::vector<TypedField> steps;
};

// Lets gtest name each parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxRuleTest : public EditTextExtentsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxRuleTest, TypedTextBecomesTheFieldOrZero) {
    const BoxCase& c = GetParam();
    // kPaintRect is shown so that every box is enabled and holds a value before the steps type
    // over it.
    ShowInEditor(kPaintRect);
    const FieldBox& field = editor->FieldBoxes[c.box];
    for (const TypedField& step : c.steps) {
        if (*step.text)
            Type(field.Box, step.text);
        else
            Empty(field.Box);
        // ReadField takes the field the box is bound to from the live record, so the check sees
        // the box's write at once, with no View Change needed.
        EXPECT_EQ(ReadField(Shown(), field.Field), step.field) << "after " << step.text;
        EXPECT_EQ(field.Box->Text(), step.shown) << "after " << step.text;
    }
}

// FieldBoxes: 0 Attribute, 1 Tile, then for each corner its x pixel, y pixel, x marker and y marker.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxRuleTest,
    ::testing::Values(
        BoxCase{"PixelDigitByDigit", 2, {{"3", 3, "3"}, {"30", 30, "30"}, {"300", 0, "0"}}},
        BoxCase{"PixelHalves", 3, {{"2.5", 2, "2.5"}, {"3.5", 4, "3.5"}, {"255.4", 255, "255.4"}}},
        // 255.5 rounds to 256, which a byte cannot hold: treated as 256.
        BoxCase{"PixelRoundsBeyondAByte", 6, {{"255.5", 0, "0"}}},
        BoxCase{"MarkerEmptiedOrNotANumber", 4, {{"", 0, "0"}, {"abc", 0, "0"}}},
        // The leading number counts; the rest stays as typed, so "2." can become "2.5".
        BoxCase{"MarkerNumberThenLetters", 5, {{"12ab", 12, "12ab"}, {"7.", 7, "7."}}},
        BoxCase{
            "TileTakesSixteenBits", 1, {{"300", 300, "300"}, {"65535", 65535, "65535"}, {"65536", 0, "0"}}},
        BoxCase{"AttributeTakesSixteenBits", 0, {{"40000", 40000, "40000"}, {"70000", 0, "0"}}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// Corner 2 and corner 3 both hold x = 63 on the right side, so both Text4 and Text6 must be typed
// to move the whole side to 31.
TEST_F(EditTextExtentsTest, TypedChangesWaitForViewChangeThenShowEverywhereInTheEditor) {
    ShowInEditor(kBlackRect);
    ASSERT_TRUE(IsOutlineGrey(editor->Picture1, 63, 10));
    // The right side moves from column 63 to 31.
    Type(editor->Text4, "31");
    Type(editor->Text6, "31");
    EXPECT_EQ(Shown().Corner(2).XPixel, 31);
    // The record already holds 31, yet the size box and preview still show the old 64 until View
    // Change.
    EXPECT_EQ(editor->Text11->Text(), "64") << "nothing is redrawn before View Change";
    EXPECT_EQ(editor->Picture1->width(), 64);

    // Command6 is View Change: it redraws from the record, giving a width of 31 - 0 + 1 = 32.
    editor->Command6->click();

    EXPECT_EQ(editor->Text11->Text(), "32");
    EXPECT_EQ(editor->Text12->Text(), "32");
    EXPECT_EQ(editor->Picture1->size(), QSize(32, 32));
    EXPECT_TRUE(IsOutlineGrey(editor->Picture1, 31, 10));
    // Top and bottom rows of 32 pixels each, plus the left and right columns of 30 that lie
    // between those rows: 64 + 60 = 124.
    EXPECT_EQ(CountOutlinePixels(editor->Picture1), 2 * 32 + 2 * 30);
}

TEST_F(EditTextExtentsTest, UndoChangeBringsBackTheRecordAsLastShown) {
    ShowInEditor(kBlackTriangle);
    const TextureExtent original = Shown();
    const std::vector<QString> originalTexts = BoxTexts();
    // Four fields are typed, corner pixels and markers as well as tile and attribute, so Undo must
    // restore all of them together.
    Type(editor->Text2, "5");
    Type(editor->Text13, "9");
    Type(editor->Text1, "2");
    Type(editor->Text10, "1234");
    ASSERT_NE(Shown(), original);

    editor->Command7->click();
    EXPECT_EQ(Shown(), original);
    EXPECT_EQ(BoxTexts(), originalTexts);

    // View Change takes a new copy: Undo goes back to the record as View Change showed it.
    Type(editor->Text3, "12");
    editor->Command6->click();
    const TextureExtent viewed = Shown();
    Type(editor->Text3, "20");
    editor->Command7->click();
    EXPECT_EQ(Shown(), viewed);
    EXPECT_EQ(Shown().Corner(1).YPixel, 12);

    // Moving away and back takes a copy too; no other extent is touched by Undo.
    const LevelData level = doc.Level();
    // Command3 steps forward and Command2 steps back; the return to the extent takes a fresh copy,
    // so the following Undo finds nothing changed and the level stays equal to its copy.
    editor->Command3->click();
    editor->Command2->click();
    editor->Command7->click();
    EXPECT_TRUE(doc.Level().TextureExtents == level.TextureExtents);
}

// Command5 is Add: it appends one record after the kFixtureExtents that exist and shows it.
TEST_F(EditTextExtentsTest, AddAppendsAWholeTileExtentAndKeepsTheOthers) {
    const auto before = doc.Level().TextureExtents;
    editor->Command5->click();

    // A hard assert, because the checks below index record kFixtureExtents + 1.
    ASSERT_EQ(doc.Level().TextureExtents.size(), kFixtureExtents + 1);
    // The stored count must move in step with the vector.
    EXPECT_EQ(doc.Level().NumTextureExtents, static_cast<uint32_t>(kFixtureExtents + 1));
    EXPECT_EQ(editor->EditExtent, kFixtureExtents + 1);
    for (int n = 1; n <= kFixtureExtents; ++n)
        EXPECT_EQ(doc.Level().TextureExtents(n), before(n)) << n;
    const TextureExtent added = doc.Level().TextureExtents(kFixtureExtents + 1);
    EXPECT_EQ(added, Extent(0, {Corner(1, 0, 1, 0), Corner(255, 255, 0, 0), Corner(255, 255, 255, 255),
                                Corner(1, 0, 255, 255)}));
    // The new record is number 11, and its preview covers the whole 256 x 256 tile.
    EXPECT_EQ(editor->Text21->Text(), "11");
    EXPECT_EQ(editor->Text11->Text(), "256");
    EXPECT_EQ(editor->Text12->Text(), "256");
    EXPECT_EQ(editor->Picture1->size(), QSize(256, 256));
}

struct GoToCase {
    const char* text;
    int shown; // 0: stays at the extent shown before
};

void PrintTo(const GoToCase& c, std::ostream* out) {
    *out << "typed[" << c.text << "]";
}

class GoToTest : public EditTextExtentsTest, public ::testing::WithParamInterface<GoToCase> {};

// Command8 goes to the number in Text21, read by its leading digits: "2.5" gives 2 and "7x" gives
// 7. Numbers outside 1 to 10 (11 and 0), and an empty box, leave kPaintRect shown.
TEST_P(GoToTest, GoesToExtentsInRangeOnly) {
    ShowInEditor(kPaintRect);
    Type(editor->Text21, GetParam().text);
    editor->Command8->click();
    EXPECT_EQ(editor->EditExtent, GetParam().shown ? GetParam().shown : kPaintRect);
}

INSTANTIATE_TEST_SUITE_P(Texts, GoToTest,
                         ::testing::Values(GoToCase{"10", 10}, GoToCase{"11", 0}, GoToCase{"0", 0},
                                           GoToCase{"", 0}, GoToCase{"2.5", 2}, GoToCase{"7x", 7}));

// Command1 goes to the first extent, Command2 to the previous one, Command3 to the next and
// Command4 to the last. A step past either end keeps the extent where it is: 10 stays 10 and 1
// stays 1.
TEST_F(EditTextExtentsTest, StepButtonsStopAtTheFirstAndLastExtent) {
    const std::pair<CommandButton*, int> steps[] = {
        {editor->Command2, 1}, {editor->Command3, 2}, {editor->Command4, 10}, {editor->Command3, 10},
        {editor->Command2, 9}, {editor->Command1, 1}, {editor->Command2, 1}};
    for (const auto& [button, shown] : steps) {
        button->click();
        EXPECT_EQ(editor->EditExtent, shown) << button->text().toStdString();
        EXPECT_EQ(editor->Text21->Text(), QString::number(shown));
    }
}

// The editor shows extent 10, then a level with only four extents is loaded. The same window stays
// open and moves back to the last extent that still exists, 4.
TEST_F(EditTextExtentsTest, RefreshKeepsTheExtentAmongThoseThereAre) {
    editor->Command4->click();
    LevelDesc fewer = TextureLevel();
    fewer.TextureExtents.Items.resize(4);
    LoadLevel(fewer);
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(editor->EditExtent, 4);
    EXPECT_EQ(editor->Text21->Text(), "4");
}

// With no extents, EditExtent is 0 and every box is empty and disabled. Clicking every button
// except Add must change nothing.
TEST_F(EditTextExtentsTest, LevelWithoutExtentsShowsEmptyDisabledBoxesUntilAdd) {
    LevelDesc none = TextureLevel();
    none.TextureExtents.Items.clear();
    LoadLevel(none);
    EXPECT_EQ(editor->EditExtent, 0);
    for (const FieldBox& field : editor->FieldBoxes) {
        EXPECT_FALSE(field.Box->isEnabled());
        EXPECT_EQ(field.Box->Text(), "");
    }
    for (CommandButton* button : {editor->Command1, editor->Command2, editor->Command3, editor->Command4,
                                  editor->Command6, editor->Command7, editor->Command8})
        button->click();
    EXPECT_EQ(doc.Level().TextureExtents.size(), 0);

    editor->Command5->click();
    EXPECT_EQ(doc.Level().TextureExtents.size(), 1);
    EXPECT_EQ(editor->EditExtent, 1);
    EXPECT_TRUE(editor->Text1->isEnabled());
    EXPECT_EQ(editor->Text11->Text(), "256");
}

// The position is set in twips, and closing writes it to the registry; the third value is 0 here,
// while the opening test reads -1 for an open window. Reopening puts the window back at that place
// and starts again at extent 1.
TEST_F(EditTextExtentsTest, ClosingStoresThePlaceAndTheMenuOpensItAgain) {
    editor->MoveToTwips(150, 450);
    editor->Unload();
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Registry().Place(RegistryEntry::ExtentEditor), (WindowPlace{150, 450, 0}));
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TopTwips(), 150);
    EXPECT_EQ(editor->EditExtent, 1);
}

} // namespace
} // namespace dov::test
