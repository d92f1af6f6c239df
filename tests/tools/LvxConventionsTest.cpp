// lvxtool run as a process, the way scripts run it: exit statuses, what goes to standard output and what
// to standard error, --version, --help after any command, and "-" as standard output and standard input.
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "PaletteFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

struct ProcessResult {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class LvxConventionsTest : public ::testing::Test {
  protected:
    // Every test starts from RichLevel written as level.lvx in its own scratch folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        level = WriteLevelFile(dir, "level.lvx", desc);
    }

    // lvxtool in the scratch folder with arguments and input as its standard input; stdoutFile, when
    // given, takes its standard output instead.
    ProcessResult Lvx(const QStringList& arguments, const QByteArray& input = {},
                      const QString& stdoutFile = {}) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        if (!stdoutFile.isEmpty())
            process.setStandardOutputFile(stdoutFile);
        process.start(LVXTOOL_PATH, arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        // Closing the write channel gives the tool end-of-file on standard input. Without it, a
        // command that reads "-" would keep waiting until the 60-second limit.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        // The exit code is only meaningful after a normal exit, so a crash is turned into -1 here.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QByteArray FileBytes(const QString& name) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened gives an empty array, so it never equals a non-empty
        // expected content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    LevelDesc desc = RichLevel();
    QTemporaryDir dir;
    QString level;
};

// Copies the bytes into a QByteArray so they can be compared with process output.
QByteArray Bytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST_F(LvxConventionsTest, ExitStatusesAndWhereEachTextGoes) {
    // These are the exact bytes that "copy LEVEL -" and "palette LEVEL -" must put on standard
    // output.
    const QByteArray levelBytes = Bytes(LevelBytes(desc));
    const QByteArray paletteFile = Bytes(FormatPaletteFile(ParseDesc(desc).Palette));
    // Each case gives the arguments, the exit status, a predicate on standard output, and a
    // fragment standard error must contain; an empty fragment means standard error must be empty.
    const struct {
        QStringList arguments;
        int status;
        std::function<bool(const QByteArray&)> out; // what standard output must be
        const char* errHas;                         // part of standard error; "" for nothing at all
    } cases[] = {
        {{"--version"},
         0,
         [](const QByteArray& out) { return out == "lvxtool " DOVURERED_VERSION "\n"; },
         ""},
        {{"-v"}, 0, [](const QByteArray& out) { return out.startsWith("lvxtool "); }, ""},
        {{"--help"}, 0, [](const QByteArray& out) { return out.startsWith("Usage: lvxtool COMMAND"); }, ""},
        {{"info", "--help"},
         0,
         [](const QByteArray& out) {
             // Help for one command shows that command's usage and the exit-status section, but
             // not the other commands such as copy.
             return out.startsWith("Usage:\n  info FILE [--rooms]\n") && !out.contains("  copy ") &&
                    out.contains("Exit status:");
         },
         ""},
        {{"tiles", level, "--help"},
         0,
         [](const QByteArray& out) {
             // A file argument placed before --help still produces help, limited to the tiles
             // forms.
             return out.contains("  tiles FILE OUTDIR") && out.contains("  tiles FILE --set DIR OUT.lvx") &&
                    !out.contains("  extents");
         },
         ""},
        {{"demo", "-h"},
         0,
         [](const QByteArray& out) { return out.startsWith("Usage:\n  demo OUT.lvx"); },
         ""},
        {{"copy", level, "-"}, 0, [&](const QByteArray& out) { return out == levelBytes; }, ""},
        {{"palette", level, "-"}, 0, [&](const QByteArray& out) { return out == paletteFile; }, ""},
        {{"extents", level, "-"},
         0,
         [](const QByteArray& out) { return out.startsWith("Extent,Attribute,Tile,Corner1.XMarker"); },
         ""},
        {{"demo", "-", "--rooms", "2"},
         0,
         [](const QByteArray& out) {
             // Standard output must hold a level that parses without error and has 2 rooms. The
             // "written to -" report goes to standard error, so it cannot mix into the level
             // bytes.
             LevelData parsed;
             return !ParseLevel(reinterpret_cast<const uint8_t*>(out.constData()), std::size_t(out.size()),
                                parsed) &&
                    parsed.NumRooms == 2;
         },
         "Demo level written to -: 2 rooms"},
        {{"copy", "missing.lvx", "-"},
         1,
         [](const QByteArray& out) { return out.isEmpty(); },
         "Error Loading file: "},
        {{"copy", level},
         2,
         [](const QByteArray& out) { return out.isEmpty(); },
         "wrong number of arguments"},
        {{"nonsense"}, 2, [](const QByteArray& out) { return out.isEmpty(); }, "unknown command 'nonsense'"},
        {{}, 2, [](const QByteArray& out) { return out.isEmpty(); }, "Usage: lvxtool"},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        const ProcessResult run = Lvx(c.arguments);
        EXPECT_EQ(run.status, c.status) << what << "\n" << run.err.toStdString();
        EXPECT_TRUE(c.out(run.out)) << what << ":\n" << run.out.left(400).toStdString();
        // An empty errHas is detected by its first character being the terminating zero.
        if (*c.errHas == 0)
            EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains(c.errHas)) << what << ": " << run.err.toStdString();
    }
    // "-" never became a file.
    EXPECT_FALSE(QFile::exists(dir.filePath("-")));
}

TEST_F(LvxConventionsTest, TablesComeFromStandardInput) {
    // A palette of 16 colours: the first 16 entries change, the others stay, and the tool says so.
    QByteArray palette = "JASC-PAL\r\n0100\r\n16\r\n";
    // Entry i is written as "4i 252 0" and must come back as {i, 63, 0}. For example, i = 3 gives
    // the line "12 252 0" and the entry {3, 63, 0}.
    for (int i = 0; i < 16; ++i)
        palette += QByteArray::number(4 * i) + " 252 0\r\n";
    // "--set -" reads the palette from standard input, which is why the report names the source
    // "-".
    ProcessResult run = Lvx({"palette", level, "--set", "-", "out.lvx"}, palette);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "-: the palette file has 16 colours: entries 1 to 16 were read, entries 17 to 256 stay "
              "as they were\n");
    LevelData written;
    // ReadLevelFile returns nullopt when the file reads without error.
    ASSERT_EQ(ReadLevelFile(dir.filePath("out.lvx"), written), std::nullopt);
    const LevelData before = ParseDesc(desc);
    // Only the first 16 entries may change; entries 16 to 255 must equal those of the original
    // level.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(written.Palette[std::size_t(i)],
                  (i < 16 ? PaletteEntry{uint8_t(i), 63, 0} : before.Palette[std::size_t(i)]))
            << i;

    // The extents table back in from standard input, the level out to standard output: the same bytes,
    // and the report on standard error.
    const ProcessResult table = Lvx({"extents", level, "-"});
    ASSERT_EQ(table.status, 0);
    // "-" appears twice here: the one after --set reads the table from standard input, and the
    // last one sends the level to standard output.
    run = Lvx({"extents", level, "--set", "-", "-"}, table.out);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // An unchanged table must rebuild the original level byte for byte.
    EXPECT_EQ(run.out, Bytes(LevelBytes(desc)));
    // The report goes to standard error because standard output already carries the level bytes.
    EXPECT_TRUE(run.err.contains("extents read, written to -")) << run.err.toStdString();
}

TEST_F(LvxConventionsTest, AFailedWriteToStandardOutputSaysWhy) {
    // Every write to /dev/full fails with "no space", so systems without it skip this test.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (const QStringList& arguments :
         {QStringList{"copy", level, "-"}, QStringList{"palette", level, "-"}}) {
        // Standard output is redirected to /dev/full, so the tool's write fails and it must exit
        // with 1 and give the system's reason.
        const ProcessResult run = Lvx(arguments, {}, "/dev/full");
        EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.toStdString();
    }
}

} // namespace
} // namespace dov::test
