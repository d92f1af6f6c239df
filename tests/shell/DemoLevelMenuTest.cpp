// The demo level in the editor: File > Open Demo Level loads it unnamed, Save asks for a name and writes
// the demo's own bytes, unsaved changes are asked about first, and the start with --demo lays out the 3D
// view and the texture window side by side.
#include "DemoLevel.h"
#include "LevelCommands.h"
#include "MainformFixture.h"
#include "view3DRoom.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace dov::test {
namespace {

class DemoLevelMenuTest : public MainformFixture {
  protected:
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray DemoBytes() {
        const std::vector<uint8_t> bytes = SerializeLevel(MakeDemoLevel());
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    // An edit that makes the document modified.
    void ChangePalette() {
        auto palette = Level().Palette;
        palette[0].r = static_cast<uint8_t>((palette[0].r + 1) % 64);
        Doc().Push(new PaletteCommand(Doc(), palette, "change"));
    }
};

TEST_F(DemoLevelMenuTest, TheMenuLoadsTheDemoUnnamedAndSaveAsksForANameThenWritesItsBytes) {
    ASSERT_EQ(main->FileDemo->text(), "Open &Demo Level");
    main->FileDemo->trigger();
    ASSERT_TRUE(Doc().IsLoaded());
    EXPECT_EQ(Level().NumRooms, MakeDemoLevel().NumRooms);
    EXPECT_EQ(Level().Rooms.size(), MakeDemoLevel().Rooms.size());
    EXPECT_TRUE(Doc().FilePath().isEmpty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(main->windowTitle(), "Untitled[*] - DOVurered");
    EXPECT_TRUE(main->FileSave->isEnabled());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(main->RecentFiles().isEmpty()); // nothing was read from a file

    // Save on an unnamed level asks for a name; a cancelled dialog leaves it unnamed and unsaved.
    dialogs.QueueFileName("");
    main->FileSave->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Requests().back().save);
    EXPECT_TRUE(Doc().FilePath().isEmpty());
    EXPECT_EQ(main->windowTitle(), "Untitled[*] - DOVurered");

    const QString path = files.filePath("mine.lvx");
    dialogs.QueueFileName(path);
    main->FileSave->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_TRUE(dialogs.Requests().back().save);
    EXPECT_EQ(Doc().FilePath(), path);
    EXPECT_EQ(main->windowTitle(), "mine.lvx[*] - DOVurered");
    EXPECT_EQ(FileBytes(path), DemoBytes());

    // The saved file loads again as the same level, and a second Save writes in place without asking.
    LoadThroughMenu(path);
    EXPECT_EQ(Level().NumRooms, MakeDemoLevel().NumRooms);
    EXPECT_EQ(FileBytes(path), DemoBytes());
    main->FileSave->trigger();
    EXPECT_EQ(dialogs.Requests().size(), 3u); // the load's dialog only
}

TEST_F(DemoLevelMenuTest, UnsavedChangesAreAskedAboutBeforeTheDemoReplacesThem) {
    const QString path = WriteLevel("own.lvx", RichLevel());
    LoadThroughMenu(path);
    ChangePalette();
    ASSERT_TRUE(Doc().IsModified());

    dialogs.QueueSaveChoice(SaveChoice::Cancel);
    EXPECT_FALSE(main->OpenDemoLevel());
    EXPECT_EQ(dialogs.SaveQuestions(), QStringList{"own.lvx"});
    EXPECT_EQ(Doc().FilePath(), path);
    EXPECT_TRUE(Doc().IsModified());

    dialogs.QueueSaveChoice(SaveChoice::Discard);
    EXPECT_TRUE(main->OpenDemoLevel());
    EXPECT_TRUE(Doc().FilePath().isEmpty());
    EXPECT_EQ(Level().NumRooms, MakeDemoLevel().NumRooms);

    // An edited demo asks under its unnamed title; saving it asks for a name first.
    ChangePalette();
    dialogs.QueueSaveChoice(SaveChoice::Save);
    dialogs.QueueFileName(files.filePath("edited.lvx"));
    EXPECT_TRUE(main->OpenDemoLevel());
    EXPECT_EQ(dialogs.SaveQuestions().last(), "Untitled");
    EXPECT_TRUE(QFile::exists(files.filePath("edited.lvx")));
    EXPECT_NE(FileBytes(files.filePath("edited.lvx")), DemoBytes());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DemoLevelMenuTest, TheDemoAtStartOpensTheRoomViewWithTheTextureWindowBesideIt) {
    ASSERT_TRUE(main->OpenDemoAtStart());
    QApplication::processEvents();
    view3DRoom* view = main->Room3D().Window();
    ChildWindow* texture = Windows().Window(RegistryEntry::Texture);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(texture->IsShown());
    EXPECT_EQ(main->Room3D().State().CurrentRoom, 1);
    const QRect viewFrame = view->Frame()->geometry();
    const QRect textureFrame = texture->Frame()->geometry();
    EXPECT_FALSE(viewFrame.intersects(textureFrame));
    EXPECT_GT(textureFrame.left(), viewFrame.left());
    // The main window has grown until both fit in its child area (the virtual screen is large enough).
    EXPECT_TRUE(main->MdiArea()->viewport()->rect().contains(textureFrame.united(viewFrame)))
        << main->MdiArea()->viewport()->width() << "x" << main->MdiArea()->viewport()->height();
    EXPECT_EQ(main->windowTitle(), "Untitled[*] - DOVurered");
}

} // namespace
} // namespace dov::test
