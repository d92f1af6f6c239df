// Everyday use of the main window: opening from the command line, a drop or the recent files; saving in
// place; the file names the dialogs give; whole figures; reachable windows; errors with their reason.
#include "ChildWindow.h"
#include "FailingFileOps.h"
#include "Infowin.h"
#include "Label.h"
#include "LevelCommands.h"
#include "MainformFixture.h"
#include "StartUp.h"
#include "TemplateBitmap.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace dov::test {
namespace {

class EverydayUseTest : public MainformFixture {
  protected:
    // An unreadable or missing file gives an empty array, which then compares unequal to any saved
    // bytes that are not empty.
    QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hands the URLs straight to LoadDropped, with no drag event, and returns whether it loaded.
    bool Drop(const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        return main->LoadDropped(&mime);
    }
};

TEST(StartOptionsTest, HelpAllIsLeftToTheApplicationObject) {
    // Qt's own options are known only to the application object, which prints them (see the app tests).
    for (const char* option : {"--help-all", "-help-all"}) {
        // Both the single-dash and double-dash forms must end the program with code 0 and set
        // helpAll.
        const StartOptions options = ParseStartOptions({"dovurered", option});
        EXPECT_TRUE(options.exit);
        EXPECT_TRUE(options.helpAll);
        EXPECT_EQ(options.exitCode, 0);
    }
    // Plain --help is answered by the parser itself, so it does not set helpAll.
    EXPECT_FALSE(ParseStartOptions({"dovurered", "--help"}).helpAll);
}

TEST(StartOptionsTest, ReadsTheFileAndTheOptions) {
    struct Case {
        QStringList arguments;
        QString file;
        bool exit;
        int exitCode;
        QString outputHas;
        // Most rows leave demo out, which means false.
        bool demo = false;
    };
    // Mistakes such as two files, an unknown option, --demo together with a file, or a Qt option
    // that lacks its value end with code 2. Help and version end with code 0.
    const std::vector<Case> cases = {
        {{"dovurered"}, "", false, 0, ""},
        {{"dovurered", "level.lvx"}, "level.lvx", false, 0, ""},
        {{"dovurered", "--help"}, "", true, 0, "FILE"},
        {{"dovurered", "--version"}, "", true, 0, QCoreApplication::applicationVersion()},
        {{"dovurered", "a.lvx", "b.lvx"}, "", true, 2, "one file"},
        {{"dovurered", "--nonsense"}, "", true, 2, "nonsense"},
        {{"dovurered", "--demo"}, "", false, 0, "", true},
        {{"dovurered", "--demo", "a.lvx"}, "", true, 2, "not both"},
        {{"dovurered", "--help"}, "", true, 0, "--demo"},
        {{"dovurered", "-h"}, "", true, 0, "--demo"},
        // Qt's own options belong to the application object: they pass, with their values, in every form.
        {{"dovurered", "-style", "fusion", "level.lvx"}, "level.lvx", false, 0, ""},
        {{"dovurered", "-style=fusion", "--demo"}, "", false, 0, "", true},
        {{"dovurered", "--style", "fusion"}, "", false, 0, ""},
        {{"dovurered", "-platform", "xcb", "-reverse", "level.lvx"}, "level.lvx", false, 0, ""},
        {{"dovurered", "-geometry", "640x480+10+10", "-session", "1234_5", "level.lvx"},
         "level.lvx",
         false,
         0,
         ""},
        {{"dovurered", "level.lvx", "-qwindowtitle", "Levels"}, "level.lvx", false, 0, ""},
        {{"dovurered", "-style"}, "", true, 2, "style"}, // its value is missing
        {{"dovurered", "-nonsense"}, "", true, 2, "nonsense"},
    };
    // Each case checks all five results; the joined arguments label any failure.
    for (const Case& c : cases) {
        const StartOptions options = ParseStartOptions(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(options.file, c.file) << what;
        EXPECT_EQ(options.exit, c.exit) << what;
        EXPECT_EQ(options.exitCode, c.exitCode) << what;
        EXPECT_EQ(options.demo, c.demo) << what;
        EXPECT_TRUE(options.output.contains(c.outputHas)) << what << ": " << options.output.toStdString();
    }
}

TEST_F(EverydayUseTest, AFileNamedAtStartIsLoadedAndNamedInTheTitle) {
    const QString path = WriteLevel("start.lvx", RichLevel());
    // A file given at start loads without asking for a name and without showing any message.
    EXPECT_TRUE(main->OpenAtStart(path));
    EXPECT_TRUE(main->Document().IsLoaded());
    EXPECT_EQ(main->windowTitle(), "start.lvx[*] - DOVurered");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(EverydayUseTest, AMissingOrDamagedFileAtStartReportsWhyAndLeavesAnEmptyEditor) {
    const std::vector<uint8_t> bytes = LevelBytes(RichLevel());
    // The damaged file holds only the first 70000 bytes of a rich level.
    const QString damaged = WriteFile(files, "damaged.lvx", {bytes.begin(), bytes.begin() + 70000});
    for (const QString& path : {files.filePath("missing.lvx"), damaged}) {
        // The main window is started again for each path, so each attempt begins with an empty
        // editor.
        StartMainform();
        EXPECT_FALSE(main->OpenAtStart(path));
        EXPECT_FALSE(main->Document().IsLoaded());
        EXPECT_EQ(main->windowTitle(), "DOVurered");
        ASSERT_FALSE(dialogs.Messages().isEmpty());
        const QStringList lines = dialogs.Messages().last().split('\n');
        ASSERT_EQ(lines.size(), 2) << dialogs.Messages().last().toStdString();
        EXPECT_EQ(lines[0], "Error Loading file");
        EXPECT_TRUE(lines[1].contains(QFileInfo(path).fileName()));
        // A file that cannot be read at all says the system's reason; a damaged one where reading stopped.
        EXPECT_TRUE(lines[1].contains(path == damaged ? "at byte " : "No such file or directory"))
            << lines[1].toStdString();
    }
    // The damaged file stops inside the file, past the header: the offset says where.
    const QString last = dialogs.Messages().last();
    // Skips the eight characters of "at byte " and drops the single character after the number. A
    // detail ending in "at byte 1234" plus one character gives "1234". toLongLong returns 0 when
    // it cannot parse, so the check needs a real positive offset.
    const qsizetype at = last.lastIndexOf("at byte ");
    EXPECT_GT(last.mid(at + 8).chopped(1).toLongLong(), 0) << last.toStdString();
}

TEST_F(EverydayUseTest, ADroppedLevelIsLoadedAndOtherDropsAreIgnored) {
    const QString text = WriteFile(files, "notes.txt", {'a'});
    const QString level = WriteLevel("dropped.lvx", RichLevel());
    // A file that is not a level, a URL that is not local, and two URLs at once (even of the same
    // level) are all refused, and nothing is loaded.
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(text)}));
    EXPECT_FALSE(Drop({QUrl("https://example.invalid/level.lvx")}));
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(level), QUrl::fromLocalFile(level)}));
    EXPECT_FALSE(main->Document().IsLoaded());
    EXPECT_TRUE(main->acceptDrops());

    EXPECT_TRUE(Drop({QUrl::fromLocalFile(level)}));
    EXPECT_EQ(main->Document().FilePath(), level);

    // Unsaved changes are asked about first; Cancel keeps the level.
    const QString other = WriteLevel("other.lvx", MinimalLevel());
    auto palette = main->Document().Level().Palette;
    // Adding 1 modulo 64 keeps the component in 0..63; for example, 63 becomes 0. This is enough
    // to make the document modified.
    palette[0].r = static_cast<uint8_t>((palette[0].r + 1) % 64);
    main->Document().Push(new PaletteCommand(main->Document(), palette, "change"));
    ASSERT_TRUE(main->Document().IsModified());
    dialogs.QueueSaveChoice(SaveChoice::Cancel);
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(other)}));
    // Exactly one question is asked, and it names the level that is open.
    EXPECT_EQ(dialogs.SaveQuestions(), QStringList{"dropped.lvx"});
    EXPECT_EQ(main->Document().FilePath(), level);
}

TEST_F(EverydayUseTest, RecentFilesFollowLoadsAndSavesAndForgetMissingFiles) {
    const QString first = WriteLevel("first.lvx", RichLevel());
    LoadThroughMenu(first);
    // The name has no extension, so the save writes second.lvx; the list then puts the newest
    // entry first.
    dialogs.QueueFileName(files.filePath("second"));
    main->FileSaveAS->trigger();
    const QString second = files.filePath("second.lvx");
    EXPECT_EQ(main->RecentFiles(), (QStringList{second, first}));
    EXPECT_EQ(main->Document().FilePath(), second);
    ASSERT_EQ(main->RecentMenu->actions().size(), 2);

    // The list survives a restart.
    StartMainform();
    EXPECT_EQ(main->RecentFiles(), (QStringList{second, first}));
    // The second menu entry is the first file; opening it moves that file to the front of the
    // list.
    main->RecentMenu->actions().at(1)->trigger();
    EXPECT_EQ(main->Document().FilePath(), first);
    EXPECT_EQ(main->RecentFiles(), (QStringList{first, second}));

    ASSERT_TRUE(QFile::remove(second));
    const qsizetype messages = dialogs.Messages().size();
    // The second entry is now the deleted file. Choosing it shows one message, drops it from the
    // list and leaves the open level in place.
    main->RecentMenu->actions().at(1)->trigger();
    ASSERT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_TRUE(dialogs.Messages().last().contains("no longer exists"));
    EXPECT_EQ(main->RecentFiles(), QStringList{first});
    EXPECT_EQ(main->Document().FilePath(), first);

    // At most eight, newest first.
    for (int i = 0; i < 9; ++i)
        main->LoadPath(WriteLevel(QString("level%1.lvx").arg(i), MinimalLevel()));
    // The list held first and second; the nine new loads push both out, so only level8 down to
    // level1 remain.
    ASSERT_EQ(main->RecentFiles().size(), 8);
    EXPECT_EQ(main->RecentFiles().first(), files.filePath("level8.lvx"));
    EXPECT_FALSE(main->RecentFiles().contains(first));
}

TEST_F(EverydayUseTest, SaveWritesInPlaceAndAFailedSaveKeepsTheOldFile) {
    const QString path = WriteLevel("inplace.lvx", RichLevel());
    LoadThroughMenu(path);
    const QByteArray before = FileBytes(path);
    const std::size_t requests = dialogs.Requests().size();

    // The failing operations are swapped back to the system ones right after the save, so the
    // checks and the later save use real files.
    FailingFileOps failing(FailAt::InsideTheData, 100);
    main->SetFileOps(failing);
    main->FileSave->trigger();
    main->SetFileOps(SystemFileOps());
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_EQ(dialogs.Messages().last(),
              "Error Saving File\n" + QDir::toNativeSeparators(path) + ": No space left on device");
    EXPECT_EQ(FileBytes(path), before);

    // The file is cut to 10 bytes, so matching bytes after a plain Save show that the whole level
    // was rewritten in place from memory, with no name asked for.
    ASSERT_TRUE(QFile::resize(path, 10));
    main->FileSave->trigger();
    EXPECT_EQ(dialogs.Messages().last(), "File Saved Succesfully");
    EXPECT_EQ(dialogs.Requests().size(), requests) << "Save asked for a name";
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(main->FileSave->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(main->FileSaveAS->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(main->fileload->shortcut(), QKeySequence("Ctrl+O"));
}

TEST_F(EverydayUseTest, SaveAsGivesANameWithoutExtensionTheLevelExtension) {
    LoadThroughMenu(WriteLevel("named.lvx", RichLevel()));
    dialogs.QueueFileName(files.filePath("out"));
    main->FileSaveAS->trigger();
    EXPECT_TRUE(QFileInfo::exists(files.filePath("out.lvx")));
    EXPECT_FALSE(QFileInfo::exists(files.filePath("out")));
    EXPECT_EQ(main->windowTitle(), "out.lvx[*] - DOVurered");
    // The next level dialog starts in the folder used last.
    LoadThroughMenu(QString());
    // The next level dialog starts in the folder of the last save.
    EXPECT_EQ(dialogs.Requests().back().initDir, files.path());
}

TEST(DefaultExtTest, AddsTheExtensionOnlyToANameWithout) {
    struct Case {
        const char* name;
        const char* ext;
        const char* expected;
    };
    // The extension may be given with or without its dot. An existing extension stays, even a
    // different one. A dot in a folder name does not count as an extension. An empty name or an
    // empty extension leaves the name as it is.
    const Case cases[] = {
        {"/d/out", ".lvx", "/d/out.lvx"},
        {"/d/out", "pal", "/d/out.pal"},
        {"/d/out.bmp", ".bmp", "/d/out.bmp"},
        {"/d/out.txt", ".pal", "/d/out.txt"},
        {"/d.x/out", ".bmp", "/d.x/out.bmp"},
        {"", ".lvx", ""},
        {"/d/out", "", "/d/out"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExt(c.name, c.ext), c.expected) << c.name << " " << c.ext;
    // An existing folder is not a file name: the dialog would open it, not save over it.
    QTemporaryDir folder;
    EXPECT_EQ(WithDefaultExt(folder.path(), ".lvx"), folder.path());
}

TEST_F(EverydayUseTest, EachKindOfDialogStartsInTheFolderLastUsedForIt) {
    QDir(files.path()).mkpath("levels");
    QDir(files.path()).mkpath("palettes");
    // Each dialog remembers its folder under its own FolderKind; InitDir is used until a name has
    // been chosen.
    CommonDialog level(services);
    level.InitDir = "/first/levels";
    level.FolderKind = "Level";
    CommonDialog palette(services);
    palette.InitDir = "/first/palettes";
    palette.FolderKind = "Palette";

    dialogs.QueueFileName(files.filePath("levels/a.lvx"));
    level.ShowOpen();
    EXPECT_EQ(dialogs.Requests().back().initDir, "/first/levels");
    // An empty answer cancels the dialog, so the palette dialog keeps its first folder.
    dialogs.QueueFileName(QString());
    palette.ShowSave();
    EXPECT_EQ(dialogs.Requests().back().initDir, "/first/palettes");
    dialogs.QueueFileName(files.filePath("palettes/p.pal"));
    palette.ShowSave();

    // Each kind now starts in the folder where its last file was chosen, independent of the other
    // kind.
    level.ShowOpen();
    EXPECT_EQ(dialogs.Requests().back().initDir, files.filePath("levels"));
    palette.ShowOpen();
    EXPECT_EQ(dialogs.Requests().back().initDir, files.filePath("palettes"));
    // A folder that has gone gives way to the first one again.
    ASSERT_TRUE(QDir(files.filePath("levels")).removeRecursively());
    // Once the remembered folder is gone, the dialog falls back to its InitDir.
    level.ShowOpen();
    EXPECT_EQ(dialogs.Requests().back().initDir, "/first/levels");
}

TEST_F(EverydayUseTest, InformationLabelsShowTheWidestFiguresWhole) {
    LoadThroughMenu(WriteLevel("info.lvx", RichLevel()));
    auto* info = dynamic_cast<Infowin*>(main->Registry().Window(RegistryEntry::Info));
    ASSERT_NE(info, nullptr);
    // These are the widest figures a signed and an unsigned 32-bit value can print as.
    for (const QString& figure : {QString("-2147483648"), QString("4294967295")}) {
        for (Label* label : {info->Label2, info->Label4, info->Label6, info->Label8, info->Label10})
            label->SetCaption(figure);
        // After FitLabels, each label must be wide enough for its text, stay inside the window and
        // start right of Label1.
        info->FitLabels();
        for (Label* label : {info->Label2, info->Label4, info->Label6, info->Label8, info->Label10}) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(figure)) << figure.toStdString();
            EXPECT_LE(label->geometry().right(), info->width());
            EXPECT_GE(label->x(), info->Label1->geometry().right());
        }
    }
}

TEST_F(EverydayUseTest, AWindowStoredFarOutsideIsPlacedInside) {
    // The info window's stored place lies far beyond the child area; loading a level opens the
    // window, which must then start inside the viewport.
    main->Registry().Place(RegistryEntry::Info) = {30000, 30000, 0};
    LoadThroughMenu(WriteLevel("far.lvx", RichLevel()));
    ChildWindow* info = main->Registry().Window(RegistryEntry::Info);
    ASSERT_NE(info, nullptr);
    const QRect area = main->MdiArea()->viewport()->rect();
    const QRect frame = info->Frame()->geometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << "," << frame.y();
}

TEST_F(EverydayUseTest, ATemplateThatCannotServeIsReplacedAndTheLoadSucceeds) {
    // A 256 by 256 template bitmap fails TemplateFileServes. Loading must replace it, report this
    // in exactly one message and still load the level.
    QImage wide(256, 256, QImage::Format_RGB888);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(services.Drive().TemplateBitmapPath(), "BMP"));
    ASSERT_FALSE(TemplateFileServes(services.Drive().TemplateBitmapPath()));

    LoadThroughMenu(WriteLevel("template.lvx", RichLevel()));
    EXPECT_TRUE(main->Document().IsLoaded());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("replaced")) << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(TemplateFileServes(services.Drive().TemplateBitmapPath()));
}

TEST_F(EverydayUseTest, TheWindowMenuListsTheOpenWindows) {
    LoadThroughMenu(WriteLevel("windows.lvx", RichLevel()));
    main->M_GraphicsSet->trigger();
    // The signal is emitted by hand so the menu rebuilds its window list without being opened;
    // entries are the actions named with the WindowList prefix.
    emit main->WindowMenu->aboutToShow();
    QStringList titles;
    for (QAction* action : main->WindowMenu->actions())
        if (action->objectName().startsWith("WindowList"))
            titles.append(action->text());
    ASSERT_EQ(titles.size(), 2) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.join(' ').contains("InfoWin"));
    // Two windows are open: the info window and the graphics set window, whose title names the
    // tile.
    EXPECT_TRUE(titles.join(' ').contains("Tile 1 of "));
}

TEST_F(EverydayUseTest, PaletteErrorsGiveTheirReason) {
    LoadThroughMenu(WriteLevel("palette.lvx", RichLevel()));
    const std::string text = "JASC-PAL\n0100\n256\n1 2 x\n";
    const QString bad = WriteFile(files, "bad.pal", {text.begin(), text.end()});
    struct Case {
        QString answer;
        QString reasonHas;
    };
    const Case cases[] = {{bad, "line 4"}, {files.filePath("missing.pal"), "missing.pal"}};
    for (const Case& c : cases) {
        dialogs.QueueFileName(c.answer);
        main->M_loadPalette->trigger();
        const QStringList lines = dialogs.Messages().last().split('\n');
        ASSERT_EQ(lines.size(), 2) << dialogs.Messages().last().toStdString();
        EXPECT_EQ(lines[0], "Error loading Palette");
        // The reason must name its place exactly once: the line for the bad file, the file name
        // for the missing one.
        EXPECT_EQ(lines[1].count(c.reasonHas), 1) << lines[1].toStdString();
    }
    // A folder that does not exist makes the palette save fail with the saving headline.
    dialogs.QueueFileName(files.filePath("no/such/folder/out.pal"));
    main->M_savePal->trigger();
    EXPECT_TRUE(dialogs.Messages().last().startsWith("Error Saving Palette\n"));
}

TEST_F(EverydayUseTest, AboutNamesTheVersionAndTheLibraries) {
    main->HelpAbout->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    // The About text must contain the Qt version the program was built with.
    EXPECT_TRUE(dialogs.Messages()[0].contains(QT_VERSION_STR));
    EXPECT_TRUE(KeysHelpText().contains("forward"));
    // The keys help uses the platform's standard help shortcut.
    EXPECT_EQ(main->HelpKeys->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

} // namespace
} // namespace dov::test
