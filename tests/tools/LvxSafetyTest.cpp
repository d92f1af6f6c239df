// lvxtool never destroys a file, never waits on one, and says what failed: every output written through
// a failing writer leaves the old file intact and names the file and the reason; FIFOs and devices are
// refused as inputs and outputs.
#include "FailingFileOps.h"
#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"
#include "PaletteFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dov::test {
namespace {

// Each test gets its own temporary folder holding a rich level with two trailing bytes and a
// palette file, and the commands under test write their outputs beside them.
class LvxSafetyTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        LevelDesc desc = RichLevel();
        desc.Trailer = {0xAB, 0xCD};
        level = WriteLevelFile(dir, "level.lvx", desc);
        palette = WriteFile(dir, "in.pal", FormatPaletteFile(PaletteColours{}));
    }

    // Makes a named pipe in the temporary folder, readable and writable by the owner only (mode
    // 0600); a failed mkfifo is recorded as a test failure, but the path is still returned.
    QString Fifo(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QTemporaryDir dir;
    QString level;
    QString palette;
};

// Each command with a single output, that output already there.
struct SingleOutput {
    const char* name;
    // Builds the command's argument list from the level, the palette file and the output path;
    // commands that need no palette ignore that argument.
    QStringList (*arguments)(const QString& level, const QString& palette, const QString& out);
    // Start of the expected error line; the test appends the output path and, in parentheses, the
    // reason the failing writer gives.
    const char* headline;
};

const SingleOutput kSingleOutputs[] = {
    {"copy",
     [](const QString& l, const QString&, const QString& o) {
         return QStringList{"copy", l, o};
     },
     "Error Saving File: "},
    {"palette",
     [](const QString& l, const QString&, const QString& o) {
         return QStringList{"palette", l, o};
     },
     "Error Saving Palette: "},
    {"palette --set",
     [](const QString& l, const QString& p, const QString& o) {
         return QStringList{"palette", l, "--set", p, o};
     },
     "Error Saving File: "},
};

TEST_F(LvxSafetyTest, AFailedWriteKeepsTheOldOutputAndNamesFileAndReason) {
    // Old contents the commands must keep, so any overwrite, whole or partial, changes what
    // ReadFileBytes returns.
    const std::vector<uint8_t> old(3000, 0x77);
    const QString out = WriteFile(dir, "out.bin", old);
    // The folder listing is taken once and must be the same after every failed run, so a failed
    // write leaves no extra file behind.
    const QStringList before = AllEntries(dir.path());
    // Every command is tried at every failure point, each time with a fresh FailingFileOps.
    for (const SingleOutput& command : kSingleOutputs) {
        for (const FailurePoint& point : kWriteFailurePoints) {
            SCOPED_TRACE(std::string(command.name) + ", failing at the " + point.name);
            FailingFileOps ops(point.at, 500);
            const Outcome outcome = Lvx(command.arguments(level, palette, out), ops);
            EXPECT_EQ(outcome.status, tool::kFailed);
            // The whole of standard error is checked: headline, output path, then the writer's
            // reason, and nothing more.
            EXPECT_EQ(outcome.err, command.headline + out + " (" + ops.Reason() + ")\n");
            EXPECT_EQ(ReadFileBytes(out), old);
            EXPECT_EQ(AllEntries(dir.path()), before);
        }
    }
}

TEST_F(LvxSafetyTest, TilesThatFailPartWaySayWhichFilesWereWrittenAndWhichNot) {
    // A tile bitmap file is 66,614 bytes: the first goes out whole, the second fails inside its data.
    const QString folder = dir.filePath("tiles");
    // The tiles folder exists beforehand and holds an old tile_002.bmp that the failed write must
    // leave untouched.
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<uint8_t> old(10, 0x33);
    const QString second = WriteFile(dir, "tiles/tile_002.bmp", old);
    // Taken as a byte count over the run, 100000 passes the first file's 66,614 bytes (65,536
    // pixel bytes plus 1,078 of header and palette) but not 2 × 66,614 = 133,228, so the failure
    // lands in the second file.
    FailingFileOps ops(FailAt::InsideTheData, 100000);
    const Outcome outcome = Lvx({"tiles", level, folder}, ops);
    EXPECT_EQ(outcome.status, tool::kFailed);
    EXPECT_EQ(outcome.err,
              "Error Saving File: " + second + " (" + ops.Reason() +
                  ")\n1 of 3 tiles written (tile_001.bmp); tile_002.bmp to tile_003.bmp not written\n");
    EXPECT_EQ(ReadFileBytes(second), old);
    // tile_003.bmp is never started, so the folder holds only the newly written first tile and the
    // kept old second one.
    EXPECT_EQ(AllEntries(folder), (QStringList{"tile_001.bmp", "tile_002.bmp"}));

    // Failing at the first byte makes the first tile fail already, so the summary reports that no
    // file was written.
    FailingFileOps first(FailAt::FirstByte);
    EXPECT_TRUE(Lvx({"tiles", level, folder}, first)
                    .err.endsWith("No tile file was written; tile_001.bmp to tile_003.bmp not written\n"));
}

TEST_F(LvxSafetyTest, FifosDevicesFoldersAndLinkLoopsAreRefusedAsInputsWithoutWaiting) {
    const QString loop = dir.filePath("loop");
    // A symbolic link that points at itself, so opening it fails with the system's too-many-links
    // error.
    ASSERT_TRUE(QFile::link(loop, loop));
    const struct {
        QString input;
        QString reason;
    } inputs[] = {{Fifo("fifo"), "it is a FIFO, not a regular file"},
                  {"/dev/null", "it is a device, not a regular file"},
                  {"/dev/zero", "it is a device, not a regular file"},
                  {dir.path(), "it is a folder, not a file"},
                  {loop, "Too many levels of symbolic links"}};
    for (const auto& [input, reason] : inputs) {
        // Each bad path is tried in every input position: the level of info, copy and tiles, and
        // the file given to palette --set and extents --set.
        for (const QStringList& arguments :
             {QStringList{"info", input}, QStringList{"copy", input, dir.filePath("o")},
              QStringList{"tiles", input, dir.filePath("t")},
              QStringList{"palette", level, "--set", input, dir.filePath("o")},
              QStringList{"extents", level, "--set", input, dir.filePath("o")}}) {
            // The system file operations are used, so a FIFO opened for reading would block; the
            // refusal has to come before any such open.
            const Outcome outcome = Lvx(arguments);
            EXPECT_EQ(outcome.status, tool::kFailed) << arguments.join(' ').toStdString();
            // Two message shapes are accepted: the path followed by a colon and the reason, or the
            // path with the reason in parentheses.
            EXPECT_TRUE(outcome.err.contains(input + ": " + reason) ||
                        outcome.err.contains(input + " (" + reason))
                << outcome.err.toStdString();
        }
    }
    // None of the refused runs may have created the output file.
    EXPECT_FALSE(QFile::exists(dir.filePath("o")));
}

TEST_F(LvxSafetyTest, AFifoIsNeverReplacedByAnOutput) {
    const QString fifo = Fifo("fifo");
    for (const QStringList& arguments :
         {QStringList{"copy", level, fifo}, QStringList{"palette", level, fifo}}) {
        const Outcome outcome = Lvx(arguments);
        EXPECT_EQ(outcome.status, tool::kFailed);
        EXPECT_TRUE(outcome.err.contains("it is a FIFO, not a regular file")) << outcome.err.toStdString();
        struct stat st;
        // stat must still find a FIFO at the path, so the output was not replaced by a regular
        // file.
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
    // A link loop as the output: the system's reason, and the link stays a link.
    const QString loop = dir.filePath("loop.lvx");
    ASSERT_TRUE(QFile::link(loop, loop));
    const Outcome outcome = Lvx({"copy", level, loop});
    EXPECT_EQ(outcome.status, tool::kFailed);
    EXPECT_TRUE(outcome.err.contains("Too many levels of symbolic links")) << outcome.err.toStdString();
    // The link itself must remain, not be replaced by a written file.
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

// An unchanged level copies byte for byte: the bytes after the last list, and a page count of -1.
TEST_F(LvxSafetyTest, CopyIsByteIdenticalWithTrailingBytesAndANegativeTileCount) {
    LevelDesc noPages = MinimalLevel();
    noPages.Tiles.clear();
    // 0xFFFFFFFF, read as a signed 32-bit count, gives -1; with Tiles cleared, no page bytes
    // follow it.
    noPages.NumTiles = 0xFFFFFFFF;
    noPages.Trailer = {1, 2, 3};
    // The rich level from SetUp with its two trailing bytes, and a minimal level with the -1 count
    // and three trailing bytes.
    const QString inputs[] = {level, WriteLevelFile(dir, "minus-one.lvx", noPages)};
    for (const QString& input : inputs) {
        // The same output path both times, so the second copy has to replace an existing file.
        const QString out = dir.filePath("copy.lvx");
        ASSERT_EQ(Lvx({"copy", input, out}).status, tool::kOk);
        EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(input)) << input.toStdString();
    }
}

// Standard output that cannot be written (a full device) ends the run with "write error", the reason and
// exit status 1, like other Unix tools; the same run into a file succeeds.
TEST_F(LvxSafetyTest, AFailedWriteToStandardOutputIsAnError) {
    // Both info forms print to standard output, and tiles prints its summary there as well.
    const QStringList runs[] = {
        {"info", level}, {"info", level, "--rooms"}, {"tiles", level, dir.filePath("tiles")}};
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        for (const QString& output : {QString("/dev/full"), dir.filePath("out.txt")}) {
            // A separate process is needed: Lvx writes into QStrings, which never fail, while here
            // standard output must be a real file that refuses writes.
            QProcess run;
            // /dev/full accepts the open but fails every write with no space left on the device;
            // the ordinary file serves as the successful comparison.
            run.setStandardOutputFile(output);
            run.start(DOV_LVXTOOL, arguments);
            // Waits up to 60 seconds for the tool to exit.
            ASSERT_TRUE(run.waitForFinished(60000));
            const QString err = QString::fromLocal8Bit(run.readAllStandardError());
            if (output == "/dev/full") {
                EXPECT_EQ(run.exitCode(), tool::kFailed);
                EXPECT_TRUE(err.endsWith("lvxtool: write error: No space left on device\n"))
                    << err.toStdString();
            } else {
                EXPECT_EQ(run.exitCode(), tool::kOk) << err.toStdString();
                // Output was produced, so the /dev/full run did have something to lose.
                EXPECT_GT(QFileInfo(output).size(), 0);
            }
        }
    }
}

} // namespace
} // namespace dov::test
