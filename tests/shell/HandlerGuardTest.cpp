// Every file command of the main window runs through the one guard: an unexpected failure deep inside
// (here a file operation that raises) is shown with its reason, never thrown out of the event loop, and
// the level in memory and the file on disk stay as they were.
#include "MainformFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <stdexcept>

namespace dov::test {
namespace {

// File operations that raise from every read and write, as a failing device might through a library.
class RaisingFileOps : public FileSystemOps {
  public:
    ssize_t Read(int, void*, std::size_t) override { throw std::runtime_error("the device went away"); }
    ssize_t Write(int, const void*, std::size_t) override {
        throw std::runtime_error("the device went away");
    }
};

struct GuardCase {
    const char* name;
    void (*run)(MainformFixture& fixture, Mainform& main, ScriptedDialogs& dialogs, const QString& path);
};

const GuardCase kCases[] = {
    {"Load",
     [](MainformFixture&, Mainform& main, ScriptedDialogs& dialogs, const QString& path) {
         dialogs.QueueFileName(path);
         main.fileload->trigger();
     }},
    {"OpenRecent", [](MainformFixture&, Mainform& main, ScriptedDialogs&,
                      const QString&) { main.RecentMenu->actions().front()->trigger(); }},
    {"Save",
     [](MainformFixture&, Mainform& main, ScriptedDialogs&, const QString&) { main.FileSave->trigger(); }},
    {"SaveAs",
     [](MainformFixture&, Mainform& main, ScriptedDialogs& dialogs, const QString& path) {
         dialogs.QueueFileName(path);
         main.FileSaveAS->trigger();
     }},
};

class HandlerGuard : public MainformFixture, public testing::WithParamInterface<GuardCase> {};

TEST_P(HandlerGuard, AFailureInsideAFileCommandIsShownWithItsReason) {
    const QString path = WriteLevel("a.lvx", RichLevel());
    LoadThroughMenu(path);
    ASSERT_TRUE(main->LevelLoaded());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    file.close();
    const std::vector<uint8_t> inMemory = SerializeLevel(Level());
    RaisingFileOps raising;
    main->SetFileOps(raising);
    const int messages = dialogs.Messages().size();

    GetParam().run(*this, *main, dialogs, path);

    ASSERT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_TRUE(dialogs.Messages().last().contains("the device went away"))
        << dialogs.Messages().last().toStdString();
    EXPECT_EQ(SerializeLevel(Level()), inMemory);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), onDisk);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{"a.lvx"});
    main->SetFileOps(SystemFileOps());
}

INSTANTIATE_TEST_SUITE_P(Commands, HandlerGuard, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dov::test
