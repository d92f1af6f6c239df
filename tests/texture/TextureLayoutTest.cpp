// Every control of the two windows at its place (twips, 15 to a pixel) with its caption.
#include "CommandButton.h"
#include "Frame.h"
#include "Label.h"
#include "PictureBox.h"
#include "TextBox.h"
#include "TextureFixture.h"
#include "Twips.h"

namespace dov::test {
namespace {

struct Place {
    std::string parent; // object name of the control's parent
    std::string name;   // object name of the control
    // Twips. A width of 0: the size is set at run time, only the place is checked; a left of -1 too:
    // only the parent is checked.
    int left = -1, top = 0, width = 0, height = 0;
};

// Converts each field separately at 15 twips to a pixel, so {240, 360, 855, 375} becomes QRect(16,
// 24, 57, 25).
QRect PixelRect(const Place& p) {
    return QRect(TwipsToPixels(p.left), TwipsToPixels(p.top), TwipsToPixels(p.width),
                 TwipsToPixels(p.height));
}

// The ASSERTs return only from this helper, so a missing control or parent stops checking the
// entries after it while the test goes on. The parent is matched by object name, so every parent
// named in the table must carry that object name.
void ExpectPlaces(QWidget* window, const std::vector<Place>& places) {
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* control = window->findChild<QWidget*>(QString::fromStdString(p.name));
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(control->parentWidget()->objectName().toStdString(), p.parent);
        // Entries written with only two names keep left = -1, as {"Picture2", "Picture3"} does,
        // and get only the parent check.
        if (p.left < 0)
            continue;
        // With width 0 only the top-left corner is compared: Picture1 at (600, 1080) twips must
        // stand at (40, 72) pixels.
        if (p.width == 0)
            EXPECT_EQ(control->pos(), PixelRect(p).topLeft());
        else
            EXPECT_EQ(control->geometry(), PixelRect(p));
    }
}

using TextureLayoutTest = TextureFixture;

TEST_F(TextureLayoutTest, TextureWindowControlsStandAtTheirPlaces) {
    Texturewin* window = OpenTexturewin();
    ASSERT_NE(window, nullptr);
    // The readout line below the controls adds 360 twips to the height.
    EXPECT_EQ(window->size(), QSize(TwipsToPixels(6480), TwipsToPixels(5040 + 810)));
    ExpectPlaces(window, {{"Texturewin", "Command1", 240, 360, 855, 375},
                          {"Texturewin", "Text1", 1200, 360, 615, 405},
                          {"Texturewin", "VScroll1", 240, 1080, 255, 975},
                          {"Texturewin", "Picture1", 600, 1080, 0, 0},
                          {"Texturewin", "Label1", 600, 2760, 855, 255},
                          {"Texturewin", "Picture4", 600, 3120, 735, 735},
                          {"Texturewin", "HScroll2", 600, 3960, 735, 255},
                          {"Texturewin", "Picture2", 2040, 360, 4095, 3975},
                          {"Picture2", "Picture3"},
                          {"Texturewin", "HScroll1", 2040, 4320, 4095, 255},
                          {"Texturewin", "VScroll2", 6120, 360, 255, 3975}});
    EXPECT_EQ(window->Command1->Caption(), "Texture :");
    EXPECT_EQ(window->Label1->Caption(), "Brush Size");
}

TEST_F(TextureLayoutTest, TextureWindowCursorsPointWithTheirHotSpots) {
    Texturewin* window = OpenTexturewin();
    ASSERT_NE(window, nullptr);
    // Each entry holds the picture whose cursor is checked, the expected hot spot in cursor-pixmap
    // pixels, and a label that is added to failure messages.
    const std::tuple<QWidget*, QPoint, const char*> cursors[] = {
        {window->Picture1, QPoint(9, 8), "magnifier: the lens centre"},
        {window->Picture3, QPoint(0, 0), "pencil: the tip"}};
    for (const auto& [picture, hotSpot, what] : cursors) {
        const QCursor cursor = picture->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << what;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << what;
        EXPECT_EQ(cursor.hotSpot(), hotSpot) << what;
        // The hot spot lies on a drawn pixel of the image.
        EXPECT_GT(qAlpha(cursor.pixmap().toImage().pixel(hotSpot)), 0) << what;
    }
}

TEST_F(TextureLayoutTest, EditorGroupsLabelsAndBoxesStandAtTheirPlaces) {
    EditTextExtents* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(TwipsToPixels(8160), TwipsToPixels(4590 + 810)));
    std::vector<Place> places = {{"EditTextExtents", "Frame1", 120, 120, 2415, 1335},
                                 {"EditTextExtents", "Frame2", 120, 1560, 2415, 2055},
                                 {"EditTextExtents", "Frame3", 2640, 1560, 2415, 2055},
                                 {"EditTextExtents", "Frame4", 2640, 120, 2415, 1335},
                                 {"EditTextExtents", "Frame5", 120, 3720, 7935, 735},
                                 {"EditTextExtents", "Picture2", 5160, 240, 2775, 3375},
                                 {"Frame1", "Text10"},
                                 {"Frame1", "Text1"},
                                 {"Frame4", "Text11"},
                                 {"Frame4", "Text12"},
                                 {"Frame5", "Text21"}};
    // Row c of both grids uses rows[c - 1] as its top. For c = 2, Text4 must stand at (600, 720)
    // twips, which is (40, 48) pixels.
    const int rows[] = {360, 720, 1080, 1440};
    for (int c = 1; c <= 4; ++c) {
        const int top = rows[c - 1];
        // std::tuple on the first entry fixes the element type, and the other braces convert to
        // it. Frame2 gets Text2..Text9 and Frame3 gets Text13..Text20. Width 0 means only their
        // positions are checked.
        for (const auto& [parent, name, left] :
             {std::tuple{"Frame2", "Label x" + std::to_string(c) + "=", 240},
              {"Frame2", "Text" + std::to_string(2 * c), 600},
              {"Frame2", "Label y" + std::to_string(c) + "=", 1320},
              {"Frame2", "Text" + std::to_string(2 * c + 1), 1680},
              {"Frame3", "Label xc" + std::to_string(c) + "=", 120},
              {"Frame3", "Text" + std::to_string(12 + c), 600},
              {"Frame3", "Label yc" + std::to_string(c) + "=", 1320},
              {"Frame3", "Text" + std::to_string(16 + c), 1800}}) {
            places.push_back({parent, name, left, top, 0, 0});
        }
    }
    // QStringList equality depends on order, so the labels found under each frame must come in
    // that caption order. findChildren also searches below direct children.
    for (const auto& [group, captions] :
         {std::pair{"Frame1", QStringList{"Attribute :", "Index into Tile :"}},
          {"Frame4", QStringList{"Width :", "Height :"}}}) {
        QStringList found;
        for (const Label* label : editor->findChild<QWidget*>(group)->findChildren<Label*>())
            found << label->Caption();
        EXPECT_EQ(found, captions) << group;
    }
    ExpectPlaces(editor, places);
    EXPECT_EQ(editor->Frame1->Caption(), "General");
    EXPECT_EQ(editor->Frame2->Caption(), "Vertices");
    EXPECT_EQ(editor->Frame3->Caption(), "Coordinate");
    EXPECT_EQ(editor->Frame4->Caption(), "Bitmap Size");
}

TEST_F(TextureLayoutTest, EditorCommandStripRunsLeftToRight) {
    EditTextExtents* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const std::pair<QWidget*, QString> strip[] = {
        {editor->Command1, "<<"},    {editor->Command2, "<"},           {editor->Text21, ""},
        {editor->Command8, "Go to"}, {editor->Command3, ">"},           {editor->Command4, ">>"},
        {editor->Command5, "Add"},   {editor->Command6, "View Change"}, {editor->Command7, "Undo Change"}};
    // right holds the first free x column after the previous control. QRect::right() is x + width
    // - 1, so a control at x 8 that is 40 wide gives right() = 47, and the next control must start
    // at 48 or later.
    int right = 0;
    for (const auto& [control, caption] : strip) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->parentWidget(), editor->Frame5);
        EXPECT_GE(control->x(), right) << "controls do not overlap";
        right = control->geometry().right() + 1;
        // Text21 is not a CommandButton, so the cast yields null and its empty caption is never
        // compared.
        if (auto* button = qobject_cast<CommandButton*>(control)) {
            EXPECT_EQ(button->Caption(), caption);
        }
    }
    // After the loop, right is just past the last control. It may equal the frame's width but not
    // exceed it, so the whole strip fits inside Frame5.
    EXPECT_LE(right, editor->Frame5->width());
}

} // namespace
} // namespace dov::test
