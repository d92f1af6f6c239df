// The level document seen from the main window: windows made hidden never show an old level or old
// colours, every edit can be undone from the Edit menu back to the loaded file, and unsaved changes are
// asked about before they could be lost.
#include "CheckBox.h"
#include "EditTextExtents.h"
#include "FailingFileOps.h"
#include "Infowin.h"
#include "JourneyFixture.h"
#include "Label.h"
#include "LevelCommands.h"
#include "OpenGLPicture.h"
#include "PaintStroke.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "Texturewin.h"
#include "TreeView.h"
#include "ViewG.h"
#include "WindowRegistry.h"
#include "palettewin.h"
#include "view3DRoom.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <functional>

namespace dov::test {
namespace {

// Another level than RichLevel in every respect the windows show: two pages of other patterns, another
// palette, one extent, no rooms.
LevelDesc OtherLevel() {
    LevelDesc desc = MinimalLevel();
    desc.Version = 77;
    desc.Tiles.clear();
    desc.AddPatternTile(11);
    desc.AddPatternTile(12);
    desc.SetDistinctPalette();
    desc.SetPaletteEntry(1, 63, 0, 63);
    desc.TextureExtents.Items = {RectExtent(1, 16, 16, 47, 79, 5)};
    return desc;
}

class DocumentJourneyTest : public JourneyFixture {
  public:
    // The window cases below drive the fixture from outside.
    using JourneyFixture::Choose;
    using JourneyFixture::Window;
    using MainformFixture::Level;
    using MainformFixture::Tiles;

    // How page pixel (x, y) of the level in memory looks on screen.
    QColor LevelColour(int page, int x, int y) {
        const uint8_t index = Level().TilePage(page)[y * kTileSize + x];
        return ScreenColour(OtherLevelDesc, index);
    }
    const LevelDesc OtherLevelDesc = OtherLevel();
};

// How a window is made without being shown, by the command that does so, and how it is checked once
// shown after another level came in.
struct HiddenWindowCase {
    const char* name;
    std::function<void(DocumentJourneyTest&, Mainform&)> makeHidden;
    std::function<void(DocumentJourneyTest&, Mainform&)> showAndCheck;
};

// What can change while the window is hidden: another level, then (for the cases that end with it) a
// palette file and a deleted tile.
TEST_F(DocumentJourneyTest, WindowsMadeHiddenShowTheCurrentLevelWhenShown) {
    const HiddenWindowCase cases[] = {
        {"graphics set, made by Add Texture Tile",
         [](DocumentJourneyTest& t, Mainform& m) { t.Choose(m.M_AddTile); },
         [](DocumentJourneyTest& t, Mainform& m) {
             t.Choose(m.M_GraphicsSet);
             auto* view = t.Window<ViewG>(RegistryEntry::GraphicsSet);
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->VScroll1->Max(), t.Tiles().TileDCs.size() - 1);
             EXPECT_EQ(view->VScroll1->Value(), 0);
             EXPECT_EQ(PixelAt(view->Picture1, 40, 70), t.LevelColour(1, 40, 70));
             EXPECT_EQ(PixelAt(view->Picture1, 200, 9), t.LevelColour(1, 200, 9));
         }},
        {"palette window, made by a cancelled Save Palette",
         [](DocumentJourneyTest& t, Mainform& m) { t.Choose(m.M_savePal); },
         [](DocumentJourneyTest& t, Mainform& m) {
             t.Choose(m.viewPal);
             auto* palette = t.Window<palettewin>(RegistryEntry::Palette);
             ASSERT_NE(palette, nullptr);
             for (int index : {0, 1, 77, 255})
                 EXPECT_EQ(PixelAt(palette->Picture1, index % 32 * 10 + 5, index / 32 * 10 + 5),
                           ScreenColour(t.OtherLevelDesc, index))
                     << "colour " << index;
         }},
        {"texture window, made by a zoom entry",
         [](DocumentJourneyTest& t, Mainform& m) { t.Choose(m.VZ500); },
         [](DocumentJourneyTest& t, Mainform& m) {
             t.Choose(m.ViewTextures);
             auto* texture = t.Window<Texturewin>(RegistryEntry::Texture);
             ASSERT_NE(texture, nullptr);
             // The extent's page moves down when the first tile is deleted.
             const int page = t.Level().TextureExtents(1).Tile + 1;
             EXPECT_EQ(texture->VScroll1->Max(), 0);
             EXPECT_EQ(texture->ExtentBounds.Page, page);
             EXPECT_EQ(texture->ExtentBounds.Width, 32);
             EXPECT_EQ(texture->ExtentBounds.Height, 64);
             // The actual-size picture shows the extent's pixels from (16, 16) on.
             EXPECT_EQ(PixelAt(texture->Picture1, 5, 9), t.LevelColour(page, 16 + 5, 16 + 9));
         }},
        {"information window, hidden through File > Hide",
         [](DocumentJourneyTest& t, Mainform& m) { t.Choose(m.filehideinfo); },
         [](DocumentJourneyTest& t, Mainform& m) {
             t.Choose(m.VFileInfo);
             auto* info = t.Window<Infowin>(RegistryEntry::Info);
             ASSERT_NE(info, nullptr);
             EXPECT_EQ(info->Label2->Caption(), "77");
             EXPECT_EQ(info->Label4->Caption(), QString::number(t.Level().NumTiles));
         }},
        {"3D view, made by Draw Level",
         [](DocumentJourneyTest& t, Mainform& m) { t.Choose(m.M_RoomDrawLevel); },
         [](DocumentJourneyTest& t, Mainform& m) {
             t.Choose(m.M_DrawRoom);
             view3DRoom* view = m.Room3D().Window();
             ASSERT_NE(view, nullptr);
             // The new level has no rooms: no contents, and no water flag to write into anything.
             EXPECT_FALSE(view->TreeView1->Exists("r"));
             EXPECT_FALSE(view->Check1->isEnabled());
         }},
    };
    for (bool editWhileHidden : {false, true}) {
        for (const HiddenWindowCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (editWhileHidden ? ", palette and tiles edited while hidden" : ""));
            StartMainform();
            LoadLevel("a.lvx", RichLevel());
            c.makeHidden(*this, *main);
            LoadLevel("b.lvx", OtherLevelDesc);
            if (editWhileHidden) {
                // A palette file of the other level's colours, loaded through the menu, and the first
                // tile deleted: the second page becomes the first.
                const QString pal = files.filePath("other.pal");
                Doc().Push(new PaletteCommand(Doc(), Level().Palette, "same")); // nothing changes
                dialogs.QueueFileName(pal);
                Choose(main->M_savePal);
                dialogs.QueueFileName(pal);
                Choose(main->M_loadPalette);
                Choose(main->M_delete_tile);
            }
            c.showAndCheck(*this, *main);
        }
    }
}

// Every picture of every open window, in a fixed order.
std::vector<QImage> OpenPictures(const WindowRegistry& registry) {
    std::vector<QImage> pictures;
    for (int entry = 1; entry <= kRegistryEntries; ++entry)
        if (const ChildWindow* window = registry.Window(static_cast<RegistryEntry>(entry)))
            for (const PictureBox* picture : window->findChildren<PictureBox*>())
                pictures.push_back(picture->Image());
    return pictures;
}

// Open windows draw only what a stroke changed; what they then hold must be what drawing them whole
// gives, after the stroke, its undo and its redo.
TEST_F(DocumentJourneyTest, OpenWindowsRedrawingOnlyAStrokeShowWhatAWholeRedrawShows) {
    LoadLevel("a.lvx", RichLevel());
    for (RegistryEntry entry :
         {RegistryEntry::Palette, RegistryEntry::Info, RegistryEntry::Texture, RegistryEntry::TextureAnim,
          RegistryEntry::GraphicsSet, RegistryEntry::ExtentEditor})
        ASSERT_NE(Windows().Open(entry), nullptr);
    Texturewin* texture = Window<Texturewin>(RegistryEntry::Texture);
    ViewG* graphics = Window<ViewG>(RegistryEntry::GraphicsSet);
    const ExtentBoundsRecord bounds = texture->ExtentBounds;
    ASSERT_TRUE(bounds.Valid());
    graphics->VScroll1->SetValue(bounds.Page - 1);
    QApplication::processEvents();

    // A stroke reaching past the shown extent's right edge, in colours the page does not hold there.
    const QRect rect(bounds.Left + bounds.Width - 4, bounds.Top + 2, 9, 5);
    PaintStroke stroke(Doc(), bounds.Page);
    stroke.Fill(rect, 201);
    stroke.Fill(rect.adjusted(2, 1, -2, -1), 202);
    stroke.Finish();
    ASSERT_EQ(Doc().History().count(), 1);

    const auto check = [&](const char* when) {
        QApplication::processEvents();
        const std::vector<QImage> followed = OpenPictures(Windows());
        Windows().RefreshOpenWindows();
        QApplication::processEvents();
        EXPECT_EQ(followed, OpenPictures(Windows())) << when;
    };
    check("after the stroke");
    EXPECT_EQ(PixelAt(graphics->Picture1, rect.left() + 3, rect.top() + 2), ScreenColour(RichLevel(), 202));
    Choose(main->EditUndo);
    check("after its undo");
    Choose(main->EditRedo);
    check("after its redo");
}

TEST_F(DocumentJourneyTest, EveryEditUndoesFromTheEditMenuBackToTheLoadedFile) {
    const QString loaded = LoadLevel("a.lvx", RichLevel());
    EXPECT_FALSE(main->EditUndo->isEnabled());
    EXPECT_EQ(main->windowTitle(), "a.lvx[*] - DOVurered");
    EXPECT_FALSE(main->isWindowModified());

    Choose(main->M_AddTile);
    EXPECT_EQ(main->EditUndo->text(), "&Undo Add Tile");
    EXPECT_TRUE(main->isWindowModified());
    Choose(main->M_delete_tile);
    EXPECT_EQ(main->EditUndo->text(), "&Undo Delete Tile");
    std::array<PaletteEntry, 256> palette = Level().Palette;
    palette[3] = {1, 2, 3};
    Doc().Push(new PaletteCommand(Doc(), palette, "Adjust Palette"));
    const int steps = Doc().History().count();
    ASSERT_EQ(steps, 3);

    for (int i = 0; i < steps; ++i)
        Choose(main->EditUndo);
    EXPECT_FALSE(main->EditUndo->isEnabled());
    EXPECT_EQ(main->EditRedo->text(), "&Redo Add Tile");
    EXPECT_FALSE(main->isWindowModified()) << "undone back to the file";
    EXPECT_EQ(ReadFileBytes(SaveLevelAs("undone.lvx")), ReadFileBytes(loaded));

    for (int i = 0; i < steps; ++i)
        Choose(main->EditRedo);
    EXPECT_FALSE(main->EditRedo->isEnabled());
    EXPECT_TRUE(main->isWindowModified()) << "the saved file is the undone one";
    EXPECT_EQ(Level().Palette[3], (PaletteEntry{1, 2, 3}));
    // The keys of the Edit menu.
    EXPECT_EQ(main->EditUndo->shortcut(), QKeySequence::Undo);
    EXPECT_TRUE(main->EditRedo->shortcuts().contains(QKeySequence("Ctrl+Y")));
    EXPECT_TRUE(main->EditRedo->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
}

// A change that could be lost asks first: at Exit, at closing the window and at loading another level.
// Cancel changes nothing; Discard goes on; Save writes the file first, and a failed or cancelled save
// keeps everything.
TEST_F(DocumentJourneyTest, UnsavedChangesAreAskedAboutBeforeTheyCouldBeLost) {
    enum class Way { Exit, Close, Load };
    const struct {
        const char* name;
        Way way;
        SaveChoice choice;
        bool saveFails;
        bool goesOn;
    } cases[] = {
        {"exit, cancel", Way::Exit, SaveChoice::Cancel, false, false},
        {"exit, discard", Way::Exit, SaveChoice::Discard, false, true},
        {"exit, save", Way::Exit, SaveChoice::Save, false, true},
        {"exit, save fails", Way::Exit, SaveChoice::Save, true, false},
        {"close, cancel", Way::Close, SaveChoice::Cancel, false, false},
        {"close, save", Way::Close, SaveChoice::Save, false, true},
        {"close, save fails", Way::Close, SaveChoice::Save, true, false},
        {"load, cancel", Way::Load, SaveChoice::Cancel, false, false},
        {"load, discard", Way::Load, SaveChoice::Discard, false, true},
        {"load, save", Way::Load, SaveChoice::Save, false, true},
        {"load, save fails", Way::Load, SaveChoice::Save, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartMainform();
        const QString path = LoadLevel("edited.lvx", RichLevel());
        const std::vector<uint8_t> original = ReadFileBytes(path);
        Choose(main->M_AddTile);
        const std::vector<uint8_t> edited = SerializeLevel(Level());
        FailingFileOps failing(FailAt::FirstByte);
        if (c.saveFails)
            main->SetFileOps(failing);
        const QString other = WriteLevel("other.lvx", MinimalLevel());
        dialogs.QueueSaveChoice(c.choice);
        const int questions = dialogs.SaveQuestions().size();
        bool closed = false;
        if (c.way == Way::Exit) {
            QObject::connect(main.get(), &Mainform::ExitRequested, [&] { closed = true; });
            main->FileExit->trigger();
        } else if (c.way == Way::Close) {
            closed = main->close();
        } else {
            // The file dialog comes only after the question let the load go on.
            if (c.goesOn)
                dialogs.QueueFileName(other);
            main->fileload->trigger();
            EXPECT_EQ(dialogs.PendingAnswers(), 0) << "the file dialog was not shown";
        }
        QApplication::processEvents();
        ASSERT_EQ(dialogs.SaveQuestions().size(), questions + 1);
        EXPECT_EQ(dialogs.SaveQuestions().last(), "edited.lvx");
        main->SetFileOps(SystemFileOps());
        if (c.way == Way::Load) {
            EXPECT_EQ(Doc().FilePath() == other, c.goesOn);
        } else {
            EXPECT_EQ(closed, c.goesOn);
        }
        if (!c.goesOn) {
            // Everything stays in memory, still marked as changed.
            EXPECT_EQ(SerializeLevel(Level()), edited);
            EXPECT_TRUE(main->isWindowModified());
        }
        const bool saved = c.choice == SaveChoice::Save && !c.saveFails;
        EXPECT_EQ(ReadFileBytes(path), saved ? edited : original);
    }
    // Nothing unsaved: nothing is asked.
    StartMainform();
    LoadLevel("clean.lvx", RichLevel());
    const int questions = dialogs.SaveQuestions().size();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(dialogs.SaveQuestions().size(), questions);
}

} // namespace
} // namespace dov::test
