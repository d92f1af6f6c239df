// Saving and loading palette files through the View > Palette menu.
#include "DriveRoot.h"
#include "LevelCommands.h"
#include "PaletteFile.h"
#include "PaletteFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace dov::test {
namespace {

// SetUp loads the palette level and opens the palette window, so every test starts with a level
// loaded and the window shown.
class PaletteFilesTest : public PaletteFixture {
  protected:
    void SetUp() override {
        PaletteFixture::SetUp();
        LoadPaletteLevel();
        main->viewPal->trigger();
        ASSERT_NE(PaletteWindow(), nullptr);
    }

    // The queued name is what the next file dialog returns; an empty QString stands for a
    // cancelled dialog.
    void Save(const QString& answer) {
        dialogs.QueueFileName(answer);
        main->M_savePal->trigger();
    }
    void Load(const QString& answer) {
        dialogs.QueueFileName(answer);
        main->M_loadPalette->trigger();
    }

    // A file of the three header lines and the given colour lines, each ended by eol.
    QString WritePaletteLines(const QString& name, const std::vector<std::string>& lines,
                              const std::string& eol = "\r\n") {
        std::string text = "JASC-PAL" + eol + "0100" + eol + "256" + eol;
        for (const std::string& line : lines)
            text += line + eol;
        return WritePaletteText(name, text);
    }
};

TEST_F(PaletteFilesTest, SaveAsksForAFileWritesThePaletteAndConfirms) {
    // PaletteColour(1) is entry 0, which the file's first colour line "252 0 40" shows.
    Doc().EditLevel().PaletteColour(1) = {63, 0, 10};
    Save(files.filePath("colours"));

    EXPECT_EQ(dialogs.Messages(), QStringList{"Palette Saved"});
    ASSERT_EQ(dialogs.Requests().size(), 2u); // the level's, then the palette's
    const FileDialogRequest& request = dialogs.Requests().back();
    EXPECT_EQ(request.title, "Save Palette");
    EXPECT_EQ(request.filter, "Palette|*.pal");
    EXPECT_EQ(request.defaultExt, ".pal");
    // The dialog starts in the folder that the drive mapping gives for c:\.
    EXPECT_EQ(QDir(request.initDir), QDir(services.Drive().MapDrivePath("c:\\")));
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_TRUE(request.save);
    // The answer "colours" had no extension, and the file was written as colours.pal, with the
    // dialog's default extension added.
    const std::vector<uint8_t> bytes = ReadFileBytes(files.filePath("colours.pal"));
    EXPECT_EQ(bytes, FormatPaletteFile(Level().Palette));
    const std::string text(bytes.begin(), bytes.end());
    // The 31 characters are the header (10 + 6 + 5) and the first colour line (10).
    EXPECT_EQ(text.substr(0, 31), "JASC-PAL\r\n0100\r\n256\r\n252 0 40\r\n");
}

TEST_F(PaletteFilesTest, SaveReplacesAnExistingFileWhole) {
    // The old 20000-byte file is far longer than a palette file, so equal bytes show it was cut to
    // the new length, not written over in place.
    const QString target = WritePaletteText("old.pal", std::string(20000, 'x'));
    Save(target);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Palette Saved"});
    EXPECT_EQ(ReadFileBytes(target), FormatPaletteFile(Level().Palette));
}

TEST_F(PaletteFilesTest, CancelledOrFailedSaveReportsAnErrorAndWritesNothing) {
    ASSERT_TRUE(QDir(files.path()).mkdir("folder.pal"));
    // The three answers are a cancel, a name that is an existing folder, and a path under folders
    // that do not exist.
    const QString answers[] = {QString(), files.filePath("folder.pal"),
                               files.filePath("missing/folder/p.pal")};
    for (const QString& answer : answers) {
        Save(answer);
        // A failed write names the file and why on a second line; a cancelled dialog has neither.
        const QString expected = answer.isEmpty()
                                     ? QString("Error Saving Palette")
                                     : "Error Saving Palette\n" + QDir::toNativeSeparators(answer) + ": ";
        EXPECT_TRUE(dialogs.Messages().last().startsWith(expected))
            << dialogs.Messages().last().toStdString();
        // The message runs past the expected prefix exactly when a file was named, which shows
        // that the reason follows the path.
        EXPECT_EQ(dialogs.Messages().last().size() > expected.size(), !answer.isEmpty());
    }
    EXPECT_EQ(dialogs.Messages().size(), 3);
    // None of the three attempts left a .pal file, and the folder is still a folder.
    EXPECT_TRUE(QDir(files.path()).entryList(QDir::Files).filter(".pal").isEmpty());
    EXPECT_TRUE(QFileInfo(files.filePath("folder.pal")).isDir());
}

TEST_F(PaletteFilesTest, LoadingASavedFileRestoresThePaletteEverywhere) {
    const PaletteColours saved = Level().Palette;
    Save(files.filePath("saved.pal"));
    for (PaletteEntry& entry : Doc().EditLevel().Palette)
        entry = {1, 1, 1};
    RefreshCounter* counter = OpenRefreshCounter();
    ASSERT_NE(counter, nullptr);

    Load(files.filePath("saved.pal"));

    EXPECT_EQ(dialogs.Messages(), QStringList{"Palette Saved"}) << "a good load shows no message";
    const FileDialogRequest& request = dialogs.Requests().back();
    EXPECT_EQ(request.title, "Load Palette");
    EXPECT_FALSE(request.save);
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_EQ(Level().Palette, saved);
    EXPECT_TRUE(TilesShowThePalette());
    EXPECT_TRUE(GridShowsThePalette(*PaletteWindow()));
    // One load causes one refresh of the open windows, which the counter window records.
    EXPECT_EQ(counter->Refreshes, 1);
}

// The file values are placed in entries 0 to 6; entry 3 holds 254, which reads as 64.
TEST_F(PaletteFilesTest, FileValuesBecomeComponentsDividedByFourHalvesToEven) {
    const struct {
        int value;
        uint8_t component;
    } cases[] = {{2, 0}, {6, 2}, {253, 63}, {254, 64}, {255, 64}, {252, 63}, {3, 1}};
    std::vector<std::string> lines(256, "0 0 0");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string v = std::to_string(cases[i].value);
        lines[i] = v + " " + v + " " + v;
    }
    Load(WritePaletteLines("values.pal", lines));

    EXPECT_TRUE(dialogs.Messages().isEmpty());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const uint8_t c = cases[i].component;
        EXPECT_EQ(Level().Palette[i], (PaletteEntry{c, c, c})) << "file value " << cases[i].value;
    }
    // 64 shows as full strength, not wrapped around to black.
    EXPECT_EQ(TilePixelOfIndex(2, 3), QColor(255, 255, 255));
    EXPECT_EQ(PaletteWindow()->Picture1->Image().pixelColor(35, 5), QColor(255, 255, 255));
}

TEST_F(PaletteFilesTest, FilesWithLineFeedsAloneLoadLikeCrLfFiles) {
    std::vector<std::string> lines;
    for (int i = 0; i < 256; ++i)
        lines.push_back(std::to_string(i % 64 * 4) + " " + std::to_string(i / 4 * 4) + " 8");
    Load(WritePaletteLines("crlf.pal", lines));
    const PaletteColours fromCrLf = Level().Palette;
    for (PaletteEntry& entry : Doc().EditLevel().Palette)
        entry = {1, 1, 1};
    Load(WritePaletteLines("lf.pal", lines, "\n"));

    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(Level().Palette, fromCrLf);
    EXPECT_EQ(Level().Palette[255], (PaletteEntry{63, 63, 2}));
}

TEST_F(PaletteFilesTest, AFileOfSixteenColoursFillsTheFirstEntriesAndSaysSo) {
    const PaletteColours before = Level().Palette;
    const QString path = WritePaletteText(
        "sixteen.pal", "JASC-PAL\r\n0100\r\n16\r\n" + [] {
            std::string lines;
            for (int i = 0; i < 16; ++i)
                lines += std::to_string(4 * i) + " 0 252\r\n";
            return lines;
        }());
    Load(path);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QDir::toNativeSeparators(path) +
                          ": the palette file has 16 colours: entries 1 to 16 were read, entries 17 to 256 "
                          "stay as they were"});
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(Level().Palette[std::size_t(i)],
                  (i < 16 ? PaletteEntry{uint8_t(i), 0, 63} : before[std::size_t(i)]))
            << i;
}

TEST_F(PaletteFilesTest, LinesWithoutASpaceChangeNothingAndWithOneSpaceOnlyRed) {
    std::vector<std::string> lines(256, "4 8 12");
    // "252" has no space, so entry 0 keeps the level's (10, 20, 30). "252 0" has one space, so
    // only red changes, to 63.
    lines[0] = "252";
    lines[1] = "252 0";
    const PaletteEntry second = Level().Palette[1];
    Load(WritePaletteLines("partial.pal", lines));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(Level().Palette[0], (PaletteEntry{10, 20, 30}));
    EXPECT_EQ(Level().Palette[1], (PaletteEntry{63, second.g, second.b}));
    EXPECT_EQ(Level().Palette[2], (PaletteEntry{1, 2, 3}));
}

// A failed load: the message, the colours read before the failure kept, and the palette shown
// everywhere as it now stands (also an entry changed in memory beforehand, which only the load's
// redraw and colour table update can show).
struct FailedLoad {
    const char* what;
    int coloursKept;    // leading entries that became (1, 2, 3)
    bool redOfNextKept; // the failing line's red was read before its bad number
};

TEST_F(PaletteFilesTest, FailedLoadsReportAnErrorKeepWhatWasReadAndRefreshOnlyAChange) {
    const FailedLoad cases[] = {{"cancelled", 0, false},
                                {"missing", 0, false},
                                {"too few lines", 10, false},
                                {"unreadable number", 5, true},
                                {"too large", 0, false}};
    for (const FailedLoad& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        PaletteColours start;
        start.fill({9, 9, 9});
        // Entry 200 is set apart from the 9s so that it can be followed through every failed load.
        start[200] = {33, 44, 55};
        // The start palette goes through a PaletteCommand before each load, so each case begins
        // from the same colours.
        Doc().Push(new PaletteCommand(Doc(), start, "Adjust Palette"));
        QString answer;
        if (what == "missing") {
            answer = files.filePath("missing.pal");
        } else if (what == "too few lines") {
            answer = WritePaletteLines("short.pal", std::vector<std::string>(10, "4 8 12"));
        } else if (what == "unreadable number") {
            std::vector<std::string> lines(256, "4 8 12");
            lines[5] = "4 x 12";
            answer = WritePaletteLines("bad.pal", lines);
        } else if (what == "too large") {
            answer = WritePaletteLines("large.pal",
                                       std::vector<std::string>(256, "4 8 12" + std::string(5000, ' ')));
        }
        // The counter window is opened on each pass, and only the difference from refreshesBefore
        // is checked.
        RefreshCounter* counter = OpenRefreshCounter();
        ASSERT_NE(counter, nullptr);
        const int refreshesBefore = counter->Refreshes;
        const int messagesBefore = dialogs.Messages().size();

        Load(answer);

        ASSERT_EQ(dialogs.Messages().size(), messagesBefore + 1);
        const QString expected = answer.isEmpty()
                                     ? QString("Error loading Palette")
                                     : "Error loading Palette\n" + QDir::toNativeSeparators(answer) + ": ";
        EXPECT_TRUE(dialogs.Messages().last().startsWith(expected))
            << dialogs.Messages().last().toStdString();
        EXPECT_EQ(dialogs.Messages().last().size() > expected.size(), !answer.isEmpty());
        for (int i = 0; i < 256; ++i) {
            // Entry 200 keeps (33, 44, 55) unless an earlier rule has already claimed it.
            PaletteEntry expected{9, 9, 9};
            if (i < c.coloursKept)
                expected = {1, 2, 3};
            else if (i == c.coloursKept && c.redOfNextKept)
                expected = {1, 9, 9};
            else if (i == 200)
                expected = {33, 44, 55};
            EXPECT_EQ(Level().Palette[i], expected) << "colour " << i;
        }
        EXPECT_TRUE(TilesShowThePalette());
        EXPECT_TRUE(GridShowsThePalette(*PaletteWindow()));
        // What was read is one step, refreshed once; a load that read nothing changed nothing.
        EXPECT_EQ(counter->Refreshes, refreshesBefore + (c.coloursKept > 0 ? 1 : 0));
    }
}

} // namespace
} // namespace dov::test
