/*
 * Tests drive the main window only through its menu actions, with a fixture that scripts file
 * dialogs and records every message shown. They check the window by its menu states, the level
 * held in memory, the information window's label captions and the window registry. ExpectMenus
 * compares each entry of kInitialMenus after replacing the states a test names, so a test lists
 * only what differs, and kAfterLoad holds the changes after any successful load. A failed load
 * must leave either the starting states or those of the last good load. Refreshes of registered
 * windows are observed through the log that FakeWindow appends to.
 */
#include "ChildWindow.h"
#include "FakeWindow.h"
#include "Infowin.h"
#include "Label.h"
#include "MainformFixture.h"
#include "StatusBar.h"

#include <QAction>
#include <QMenu>

namespace dov::test {
namespace {

// The expected state of one menu action, found by its object name; checked is compared for every
// entry, while enabled is compared only when visible is true.
struct MenuState {
    const char* name;
    bool enabled;
    bool visible;
    bool checked;
};

// Every menu entry as the main window starts.
const MenuState kInitialMenus[] = {
    {"fileload", true, true, false},
    {"FileSaveAS", false, true, false},
    {"sep1", true, false, false},
    {"fileloadbmp", true, false, false},
    {"filesavebmp", false, true, false},
    {"sep2", true, false, false},
    {"hidemenu_action", true, false, false},
    {"Filehideview", true, false, false},
    {"filehideinfo", true, true, false},
    {"sep3", true, true, false},
    {"FileExit", true, true, false},
    {"VFileInfo", false, true, false},
    {"viewPal", false, true, false},
    {"M_editPalette", false, true, false},
    {"M_savePal", false, true, false},
    {"M_loadPalette", false, true, false},
    {"M_GraphicsSet", false, true, false},
    {"graphsep1", true, true, false},
    {"M_AddTile", false, true, false},
    {"M_delete_tile", false, true, false},
    {"M_CopyTile", false, true, false},
    {"M_saveTile", false, true, false},
    {"M_LoadTile", false, true, false},
    {"TextureMenu_action", false, true, false},
    {"ViewTextures", true, true, false},
    {"textzoom_action", false, true, false},
    {"VZ200", true, true, false},
    {"vz300", true, true, false},
    {"vz400", true, true, false},
    {"VZ500", true, true, false},
    {"vz1000", true, true, false},
    {"M_editTextExtent", true, true, false},
    {"M_TextAnim", true, true, false},
    {"viewsep1", true, true, false},
    {"M_TextExtent", true, true, false},
    {"M_DrawRoom", false, true, false},
    {"M_RoomSep", true, true, false},
    {"M_RoomDrawLevel", true, true, true},
};

class MainformTest : public MainformFixture {
  protected:
    // Returns null and records a non-fatal failure when no action has this name, so one missing
    // entry is reported without ending the loop that asks for it.
    QAction* Action(const char* name) {
        auto* action = main->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // The states of every entry, with the ones named in changes replaced.
    void ExpectMenus(std::initializer_list<MenuState> changes) {
        // The state is taken by value so that replacing it never alters the shared table; if a
        // name appears twice in changes, the later change wins, because state.name then equals
        // change.name again.
        for (MenuState state : kInitialMenus) {
            for (const MenuState& change : changes)
                if (std::string(change.name) == state.name)
                    state = change;
            // A missing action was already reported inside Action, so it is only skipped here.
            QAction* action = Action(state.name);
            if (!action)
                continue;
            EXPECT_EQ(action->isVisible(), state.visible) << state.name;
            // Qt reports a hidden entry as disabled whatever its own state.
            if (state.visible) {
                EXPECT_EQ(action->isEnabled(), state.enabled) << state.name;
            }
            EXPECT_EQ(action->isChecked(), state.checked) << state.name;
        }
    }

    // Null both when no information window is registered and when the registered window is not an
    // Infowin.
    Infowin* Info() { return dynamic_cast<Infowin*>(Windows().Window(RegistryEntry::Info)); }
};

// The changes a successful load makes to the starting table: most level entries become enabled,
// and sep2 and hidemenu_action become visible.
const std::initializer_list<MenuState> kAfterLoad = {
    {"VFileInfo", true, true, false},     {"viewPal", true, true, false},
    {"M_GraphicsSet", true, true, false}, {"TextureMenu_action", true, true, false},
    {"sep2", true, true, false},          {"hidemenu_action", true, true, false},
    {"filehideinfo", true, true, false},  {"FileSaveAS", true, true, false},
    {"filesavebmp", true, true, false},   {"M_editPalette", true, true, false},
    {"M_savePal", true, true, false},     {"M_loadPalette", true, true, false},
    {"M_AddTile", true, true, false},     {"M_delete_tile", true, true, false},
    {"M_CopyTile", true, true, false},    {"M_saveTile", true, true, false},
    {"M_LoadTile", true, true, false},    {"M_DrawRoom", true, true, false}};

// Checks the starting title, the menu table, one caption with its Ctrl+Q shortcut, three status
// bar panels, and each submenu's entry count, for example five zoom steps from VZ200 to vz1000.
TEST_F(MainformTest, StartsWithTheMenusOfTheTableAndItsCaptionsAndShortcut) {
    EXPECT_EQ(main->windowTitle(), "DOVurered");
    ExpectMenus({});
    EXPECT_EQ(main->FileExit->text(), "E&xit");
    EXPECT_EQ(main->FileExit->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(main->fileload->text(), "&Load KZ Data");
    EXPECT_EQ(main->textzoom->title(), "&Zoom");
    EXPECT_EQ(main->StatusBar1->PanelCount(), 3);
    // The submenus hold their entries in table order.
    EXPECT_EQ(main->textzoom->actions().size(), 5);
    EXPECT_EQ(main->M_palette->actions().size(), 4);
    EXPECT_EQ(main->M_Graphics->actions().size(), 8); // the table's seven and Replace Current Tile...
    EXPECT_EQ(main->hidemenu->actions().size(), 2);
}

// An empty file name stands for a cancelled dialog: no message appears, the menus stay as they
// started, and exactly one open request was made with the expected title, filter and starting
// folder.
TEST_F(MainformTest, CancelledLoadChangesNothing) {
    LoadThroughMenu(QString());
    ExpectMenus({});
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const FileDialogRequest& request = dialogs.Requests()[0];
    EXPECT_EQ(request.title, "Load File");
    EXPECT_EQ(request.filter, "KZ Files|*.lvx|All Files|*.*");
    EXPECT_EQ(request.initDir, services.Drive().LevelFolderPath());
    EXPECT_FALSE(request.save);
}

// The damaged file is the first 70000 bytes of a valid rich level. Loading it must report the
// native path and a reason that gives the byte where reading stopped, keep the level equal to the
// one loaded before, keep the same information window object and keep the menus as after a load.
TEST_F(MainformTest, FailedLoadReportsAndKeepsLevelMenusAndWindows) {
    LoadThroughMenu(WriteLevel("good.lvx", RichLevel()));
    const LevelData before = Level();
    ChildWindow* info = Windows().Window(RegistryEntry::Info);
    const std::vector<uint8_t> bytes = LevelBytes(RichLevel());
    const QString broken = WriteFile(files, "broken.lvx", {bytes.begin(), bytes.begin() + 70000});

    LoadThroughMenu(broken);

    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(
        dialogs.Messages()[0].startsWith("Error Loading file\n" + QDir::toNativeSeparators(broken) + ": "))
        << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(dialogs.Messages()[0].contains("(at byte ")) << "a damaged file says where reading stopped";
    EXPECT_TRUE(Level() == before);
    EXPECT_EQ(Windows().Window(RegistryEntry::Info), info);
    ExpectMenus(kAfterLoad);
}

// With no earlier level, the exact message carries the system's reason text, the menus stay as
// they started and no information window is made.
TEST_F(MainformTest, FailedFirstLoadLeavesTheStartingMenus) {
    LoadThroughMenu(files.filePath("missing.lvx"));
    EXPECT_EQ(dialogs.Messages(),
              QStringList{"Error Loading file\n" + QDir::toNativeSeparators(files.filePath("missing.lvx")) +
                          ": No such file or directory"});
    ExpectMenus({});
    EXPECT_EQ(Windows().Window(RegistryEntry::Info), nullptr);
}

// The colours 17 and 42 set beforehand must become 1 and 255 after a load. The stored place {450,
// 900, 0} is top, left and open flag, so the information window opens at top 450 and left 900
// twips and its flag turns to -1.
TEST_F(MainformTest, LoadEnablesMenusOpensInformationAndResetsColours) {
    Doc().SetLeftColour(17);
    Doc().SetRightColour(42);
    Windows().Place(RegistryEntry::Info) = {450, 900, 0};
    LoadThroughMenu(WriteLevel("rich.lvx", RichLevel()));

    EXPECT_TRUE(dialogs.Messages().isEmpty());
    ExpectMenus(kAfterLoad);
    EXPECT_EQ(Doc().Colours().LeftColour, 1);
    EXPECT_EQ(Doc().Colours().RightColour, 255);
    ASSERT_NE(Info(), nullptr);
    EXPECT_TRUE(Info()->IsShown());
    EXPECT_EQ(Windows().Place(RegistryEntry::Info).OpenFlag, -1);
    EXPECT_EQ(Info()->TopTwips(), 450);
    EXPECT_EQ(Info()->LeftTwips(), 900);
}

// The version 0x2A is shown as 42 and 0xFFFFFFFF as -1, so the version is shown as a signed 32-bit
// number. The room count -3 is shown unchanged, and resizing the sprite list to 4 gives a sprite
// count of 4.
TEST_F(MainformTest, InformationWindowShowsEachLoadedLevelsFigures) {
    LevelDesc first = RichLevel();
    first.Version = 0x2A;
    LevelDesc second = MinimalLevel();
    second.Version = 0xFFFFFFFF;
    second.Rooms.Count = -3;
    second.SpriteTextures.Items.resize(4);

    LoadThroughMenu(WriteLevel("first.lvx", first));
    Infowin* window = Info();
    ASSERT_NE(window, nullptr);
    const LevelData& level = Level();
    const std::pair<Label*, QString> expected[] = {
        {window->Label1, "Kz Version :"},        {window->Label2, "42"},
        {window->Label3, "No. Tiles (256*256)"}, {window->Label4, QString::number(first.PageCount())},
        {window->Label5, "No. Rooms"},           {window->Label6, QString::number(first.Rooms.count())},
        {window->Label7, "No. Objects"},         {window->Label8, QString::number(level.NumTextureExtents)},
        {window->Label9, "No. Sprites"},         {window->Label10, QString::number(level.NumSpriteTextures)}};
    // The object name in the failure output tells which label's caption differs.
    for (const auto& [label, text] : expected)
        EXPECT_EQ(label->Caption(), text) << label->objectName().toStdString();

    // The second load must refresh the same Infowin object with the new level's figures, not make
    // another one.
    LoadThroughMenu(WriteLevel("second.lvx", second));
    EXPECT_EQ(Info(), window) << "the open window is refreshed, not made again";
    EXPECT_EQ(window->Label2->Caption(), "-1");
    EXPECT_EQ(window->Label4->Caption(), "1");
    EXPECT_EQ(window->Label6->Caption(), "-3");
    EXPECT_EQ(window->Label8->Caption(), "0");
    EXPECT_EQ(window->Label10->Caption(), "4");
}

// Hiding leaves the open flag at -1, so a later refresh still reaches the hidden window: a tile
// count of 77 set directly in the document appears in Label4.
TEST_F(MainformTest, HideKzInfoHidesTheWindowAndKeepsItFlaggedForRefreshes) {
    LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
    main->filehideinfo->trigger();
    ASSERT_NE(Info(), nullptr);
    EXPECT_FALSE(Info()->IsShown());
    EXPECT_EQ(Windows().Place(RegistryEntry::Info).OpenFlag, -1);
    Doc().EditLevel().NumTiles = 77;
    Windows().RefreshOpenWindows();
    EXPECT_EQ(Info()->Label4->Caption(), "77");
}

// Every listed entry gets a factory that makes a FakeWindow. Texture and TextureAnim are opened,
// Palette is only flagged, and ExtentEditor is never opened. After the load the log holds texture,
// then palette, which is created to be refreshed. The animation window is gone with its flag back
// at 0, and the extent editor was not made.
TEST_F(MainformTest, LoadRefreshesFlaggedWindowsAndClosesTheAnimationWindow) {
    RefreshLog().clear();
    for (auto [entry, name] : {std::pair{RegistryEntry::Texture, "texture"},
                               {RegistryEntry::TextureAnim, "anim"},
                               {RegistryEntry::Palette, "palette"},
                               {RegistryEntry::ExtentEditor, "editor"}})
        Windows().SetFactory(entry, [this, entry, name] { return new FakeWindow(*main, entry, name); });
    Windows().Open(RegistryEntry::TextureAnim);
    Windows().Open(RegistryEntry::Texture);
    Windows().Place(RegistryEntry::Palette).OpenFlag = -1; // flagged, never made

    LoadThroughMenu(WriteLevel("a.lvx", MinimalLevel()));
    // Lets queued events run before the checks, so that the closing of the animation window has
    // finished.
    QApplication::processEvents();

    EXPECT_EQ(RefreshLog(), (std::vector<std::string>{"texture", "palette"}));
    EXPECT_EQ(Windows().Window(RegistryEntry::TextureAnim), nullptr);
    EXPECT_EQ(Windows().Place(RegistryEntry::TextureAnim).OpenFlag, 0);
    EXPECT_EQ(Windows().Window(RegistryEntry::ExtentEditor), nullptr);
}

// Covers three outcomes of Save As: a cancelled dialog writes nothing and shows no message; a real
// target gets bytes equal to the level built from desc, with the success message; a folder as
// target is reported with its native path and the reason.
TEST_F(MainformTest, SaveReportsSuccessOrFailureAndNothingOnCancel) {
    const LevelDesc desc = RichLevel();
    LoadThroughMenu(WriteLevel("a.lvx", desc));
    const QString target = files.filePath("saved.lvx");

    dialogs.QueueFileName(QString());
    main->FileSaveAS->trigger();
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_FALSE(QFile::exists(target));

    dialogs.QueueFileName(target);
    main->FileSaveAS->trigger();
    EXPECT_EQ(dialogs.Messages(), QStringList{"File Saved Succesfully"});
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(target), Build(desc)));
    EXPECT_EQ(dialogs.Requests().back().title, "Save File");
    EXPECT_TRUE(dialogs.Requests().back().save);

    dialogs.QueueFileName(files.path()); // a folder cannot be written over
    main->FileSaveAS->trigger();
    EXPECT_EQ(dialogs.Messages().last(), "Error Saving File\n" + QDir::toNativeSeparators(files.path()) +
                                             ": it is a folder, not a file");
}

// Before any level is loaded, Save As opens no dialog, and after two triggers Draw Level is still
// checked, as the table starts it.
TEST_F(MainformTest, CommandsBeforeTheFirstLoadDoNothing) {
    main->FileSaveAS->trigger();
    main->M_RoomDrawLevel->trigger();
    main->M_RoomDrawLevel->trigger();
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(main->M_RoomDrawLevel->isChecked());
}

} // namespace
} // namespace dov::test
