// The editor's level check: the status bar counts errors and warnings after every load and every edit
// (undo and redo included), "Check Level" lists the problems and follows the level, and a double-click
// goes to the problem's place.
#include "CheckFixtures.h"
#include "EditTextExtents.h"
#include "LevelCommands.h"
#include "MainformFixture.h"
#include "ProblemsWindow.h"
#include "ScrollBar.h"
#include "TextureAnimView.h"
#include "Texturewin.h"
#include "ViewG.h"
#include "view3DRoom.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace dov::test {
namespace {

class CheckLevelTest : public MainformFixture {
  protected:
    void Load(const LevelDesc& desc, const QString& name = "level.lvx") {
        const auto before = dialogs.Messages().size();
        LoadThroughMenu(WriteLevel(name, desc));
        ASSERT_EQ(dialogs.Messages().size(), before) << dialogs.Messages().join("; ").toStdString();
    }
    QString Count() const { return main->ProblemCountLabel->text(); }
    void Trigger(QAction* action) {
        action->trigger();
        QApplication::processEvents();
    }
    ProblemsWindow& OpenProblems() {
        Trigger(main->M_CheckLevel);
        EXPECT_NE(main->Problems(), nullptr);
        return *main->Problems();
    }
    // The rows of the window: place and sentence.
    static QStringList Rows(const ProblemsWindow& window) {
        QStringList rows;
        for (int i = 0; i < window.List->topLevelItemCount(); ++i)
            rows << window.List->topLevelItem(i)->text(1) + ": " + window.List->topLevelItem(i)->text(2);
        return rows;
    }
    void Undo() { Trigger(main->EditUndo); }
    void Redo() { Trigger(main->EditRedo); }
};

TEST_F(CheckLevelTest, TheCountFollowsEveryLoadAndEveryEditWithItsUndo) {
    EXPECT_EQ(Count(), "");
    EXPECT_FALSE(main->M_CheckLevel->isEnabled());
    Load(CleanCheckLevel());
    EXPECT_EQ(Count(), "No problems");
    EXPECT_TRUE(main->M_CheckLevel->isEnabled());

    // An edit of an extent that moves a corner off its side, then one that puts the extent past the tiles.
    TextureExtent record = Level().TextureExtents(1);
    record.Corner(3).XPixel = 60;
    Doc().Push(new ExtentCommand(Doc(), 1, record, "Corner"));
    EXPECT_EQ(Count(), "0 errors, 1 warning");
    record.Tile = 7;
    Doc().Push(new ExtentCommand(Doc(), 1, record, "Tile"));
    EXPECT_EQ(Count(), "1 error, 1 warning");
    Undo();
    EXPECT_EQ(Count(), "0 errors, 1 warning");
    Undo();
    EXPECT_EQ(Count(), "No problems");
    Redo();
    EXPECT_EQ(Count(), "0 errors, 1 warning");

    // Another level replaces the count whole.
    LevelDesc broken = CleanCheckLevel();
    broken.Rooms.Items[0].NumDataWords = 3;
    Load(broken, "broken.lvx");
    EXPECT_EQ(Count(), "1 error, 0 warnings");
}

// Deleting the tile under the first extent takes that extent away: the triangle and the animation range
// then name an extent past the list, at once in the window, and undoing the deletion mends both.
TEST_F(CheckLevelTest, DeletingATileShowsTheFacesItBreaksAndUndoMendsThem) {
    Load(CleanCheckLevel());
    ProblemsWindow& window = OpenProblems();
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(window.Summary->text(), "No problems");
    EXPECT_TRUE(Rows(window).isEmpty());

    Trigger(main->M_GraphicsSet);
    Trigger(main->M_delete_tile);
    ASSERT_EQ(Level().TextureExtents.size(), 1);
    EXPECT_EQ(Count(), "2 errors, 0 warnings");
    EXPECT_EQ(window.Summary->text(), "2 errors, 0 warnings");
    const QStringList rows = Rows(window);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("Room 1, triangle 1: triangle 1 (face 2) uses texture extent 2"))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("Animation 1, frame 2: ")) << rows[1].toStdString();

    Undo();
    EXPECT_EQ(Count(), "No problems");
    EXPECT_TRUE(Rows(window).isEmpty());
}

// A hidden problems window catches up when it is shown again.
TEST_F(CheckLevelTest, AHiddenWindowShowsTheProblemsOfTheLevelAsItIsWhenShownAgain) {
    Load(CleanCheckLevel());
    ProblemsWindow& window = OpenProblems();
    window.HideChild();
    TextureExtent record = Level().TextureExtents(2);
    record.Tile = 9;
    Doc().Push(new ExtentCommand(Doc(), 2, record, "Tile"));
    EXPECT_EQ(Count(), "1 error, 0 warnings");
    Trigger(main->M_CheckLevel);
    ASSERT_EQ(main->Problems(), &window);
    EXPECT_EQ(Rows(window),
              QStringList{"Texture extent 2: texture extent 2 lies on tile 10 (stored 9), but the "
                          "level has 2 tiles"});
}

// A double-click goes to the room in the 3D view, the extent in the texture window and the extent editor,
// the animation range in the animation viewer, a tile in the graphics set window.
TEST_F(CheckLevelTest, ADoubleClickGoesToThePlaceOfTheProblem) {
    LevelDesc desc = CleanCheckLevel();
    desc.Rooms.Items.push_back(desc.Rooms.Items[0]);
    desc.Rooms.Items[1].Rectangles.Items[0].Vertex1 = 30;              // room 2, quad 1
    desc.TextureExtents.Items.push_back(RectExtent(1, 0, 40, 10, 20)); // extent 3: sides crossed
    desc.AddAnimRange({2, 1});                                         // range 2 runs backwards
    Load(desc);
    ProblemsWindow& window = OpenProblems();
    ASSERT_EQ(Rows(window).size(), 3) << Rows(window).join("\n").toStdString();

    QApplication::processEvents();
    const QRect first = window.List->visualItemRect(window.List->topLevelItem(0));
    ASSERT_TRUE(window.List->viewport()->rect().contains(first.center())) << first.x() << "," << first.y();
    QTest::mouseClick(window.List->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(window.List->viewport(), Qt::LeftButton, {}, first.center());
    QApplication::processEvents();
    view3DRoom* view = main->Room3D().Window();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(main->Room3D().State().CurrentRoom, 2);
    EXPECT_EQ(main->Room3D().State().ViewX, Level().Rooms(2).x);

    window.GoToRow(1);
    QApplication::processEvents();
    auto* texture = qobject_cast<Texturewin*>(Windows().Window(RegistryEntry::Texture));
    auto* editor = qobject_cast<EditTextExtents*>(Windows().Window(RegistryEntry::ExtentEditor));
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(texture->IsShown());
    EXPECT_EQ(texture->ShownExtent, 3);
    EXPECT_EQ(editor->EditExtent, 3);

    window.GoToRow(2);
    QApplication::processEvents();
    auto* anim = qobject_cast<TextureAnimView*>(Windows().Window(RegistryEntry::TextureAnim));
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->AnimNumber, 2);

    // A place on a tile the level has opens the graphics set window on it.
    Problem onTile;
    onTile.Place.Tile = 2;
    main->GoToProblem(onTile);
    QApplication::processEvents();
    auto* tiles = qobject_cast<ViewG*>(Windows().Window(RegistryEntry::GraphicsSet));
    ASSERT_NE(tiles, nullptr);
    EXPECT_TRUE(tiles->IsShown());
    EXPECT_EQ(tiles->VScroll1->Value(), 1);
    EXPECT_EQ(Doc().SelectedTile(), 1);
}

} // namespace
} // namespace dov::test
