// The usage line of the texture window and the extent editor: the counts of the shown extent, kept up to
// date when faces take other extents, and the button that asks for the extent's faces.
#include "ExtentUsageStrip.h"

#include "CommandButton.h"
#include "EditTextExtents.h"
#include "FaceCommands.h"
#include "Label.h"
#include "TextureFixture.h"
#include "Texturewin.h"

namespace dov::test {
namespace {

// The texture fixture's level with two rooms: room 1 has two quads on extent 1, room 2 a triangle on
// extent 1 and a quad on extent 3; one animation range lists extents 1 and 3.
LevelDesc UsedLevel() {
    LevelDesc desc = TextureLevel();
    RoomDesc room;
    room.Vertices.Items = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
    room.Rectangles.Items = {Face4{0, 1, 2, 3, 0}, Face4{3, 2, 1, 0, 0}};
    desc.Rooms.Items.push_back(room);
    room.Rectangles.Items = {Face4{0, 1, 2, 3, 2}};
    room.Triangles.Items = {Face3{0, 1, 2, 0}};
    desc.Rooms.Items.push_back(room);
    desc.AddAnimRange({0, 2});
    return desc;
}

class ExtentUsageStripTest : public TextureFixture {};

TEST_F(ExtentUsageStripTest, BothWindowsCountTheShownExtentAndFollowFaceEdits) {
    LoadLevel(UsedLevel());
    EditTextExtents* editor = OpenEditor();
    Texturewin* texture = OpenTexturewin();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(texture, nullptr);
    struct Case {
        int extent;
        const char* text;
        bool selectable;
    };
    const Case cases[] = {{1, "used by 3 faces in 2 rooms and 1 animation range", true},
                          {2, "used by 0 faces in 0 rooms and 0 animation ranges", false},
                          {3, "used by 1 face in 1 room and 1 animation range", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extent);
        ShowInEditor(c.extent);
        ShowInTexturewin(c.extent);
        for (ExtentUsageStrip* strip : {editor->UsageStrip, texture->UsageStrip}) {
            EXPECT_EQ(strip->UsageLabel->text(), c.text);
            EXPECT_EQ(strip->SelectButton->isEnabled(), c.selectable);
        }
    }
    // Room 1's first quad takes extent 3: both lines count it at once.
    doc.Push(MakeApplyExtentCommand(doc, {{1, true, 1}}, 3));
    EXPECT_EQ(editor->UsageStrip->UsageLabel->text(), "used by 2 faces in 2 rooms and 1 animation range");
    EXPECT_EQ(texture->UsageStrip->UsageLabel->text(), "used by 2 faces in 2 rooms and 1 animation range");
    editor->UsageStrip->SelectButton->click();
    EXPECT_EQ(host.SelectedFacesOf, 3);
}

} // namespace
} // namespace dov::test
