// lvxtool palette: a level's palette written out as a palette file, and replaced from one.
#include "LevelBuilder.h"
#include "LvxTool.h"
#include "PaletteFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

class LvxPaletteTest : public ::testing::Test {
  protected:
    // Runs the tool in this process with stdout and stderr captured in output and errors. Both are
    // cleared first so that assertions see only the latest run.
    int Run(const QStringList& arguments) {
        output.clear();
        errors.clear();
        QTextStream out(&output);
        QTextStream err(&errors);
        // The streams are destroyed when this function returns and flush into the strings then, so
        // output and errors are complete by the time the caller reads them.
        return tool::Run(arguments, out, err);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString WriteText(const QString& name, const std::string& text) {
        return WriteFile(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // A level with a bit of everything, a distinct palette and bytes after its last list.
    static LevelDesc Level() {
        LevelDesc level = RichLevel();
        // The first entry's components 63, 0, 10 are written to the file as 252 0 40, each
        // multiplied by 4. The header "JASC-PAL\r\n0100\r\n256\r\n" is 10 + 6 + 5 = 21 characters,
        // so that entry's line starts at offset 21.
        level.SetPaletteEntry(1, 63, 0, 10);
        // The trailer ensures that replacing the palette is shown to keep the bytes after the last
        // list.
        level.Trailer = {0xAB, 0xCD, 0xEF};
        return level;
    }

    QTemporaryDir dir;
    QString output;
    QString errors;
};

TEST_F(LvxPaletteTest, WritesTheLevelsPaletteAsAPaletteFile) {
    const QString level = WriteLevelFile(dir, "a.lvx", Level());
    ASSERT_EQ(Run({"palette", level, Path("a.pal")}), tool::kOk) << errors.toStdString();
    const std::vector<uint8_t> bytes = ReadFileBytes(Path("a.pal"));
    EXPECT_EQ(bytes, FormatPaletteFile(ParseDesc(Level()).Palette));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).substr(21, 10), "252 0 40\r\n");
}

// Entry i gets the file values 255 - i, i and 6. Comparing the whole output with
// LevelBytes(expected) shows that nothing but the palette changes, trailer included.
TEST_F(LvxPaletteTest, SetReplacesOnlyThePalettesBytes) {
    const LevelDesc desc = Level();
    const QString level = WriteLevelFile(dir, "a.lvx", desc);
    std::vector<std::string> lines(256);
    for (int i = 0; i < 256; ++i)
        lines[i] = std::to_string(255 - i) + " " + std::to_string(i) + " 6";
    std::string text = "JASC-PAL\n0100\n256\n"; // lines ended by LF alone read the same
    for (const std::string& line : lines)
        text += line + "\n";
    const QString pal = WriteText("in.pal", text);

    ASSERT_EQ(Run({"palette", level, "--set", pal, Path("out.lvx")}), tool::kOk) << errors.toStdString();

    LevelDesc expected = desc;
    for (int i = 0; i < 256; ++i)
        expected.Palette[i] = {uint8_t(FileValueToComponent(255 - i)), uint8_t(FileValueToComponent(i)), 2};
    EXPECT_EQ(ReadFileBytes(Path("out.lvx")), LevelBytes(expected));
    // Traced for entry 0: file values 255, 0 and 6 become components 64, 0 and 2.
    EXPECT_EQ(expected.Palette[0], (PaletteEntry{64, 0, 2}));
}

TEST_F(LvxPaletteTest, PaletteOutAndBackInGivesTheSameLevel) {
    const QString level = WriteLevelFile(dir, "a.lvx", Level());
    ASSERT_EQ(Run({"palette", level, Path("a.pal")}), tool::kOk);
    ASSERT_EQ(Run({"palette", level, "--set", Path("a.pal"), Path("b.lvx")}), tool::kOk)
        << errors.toStdString();
    // Writing the palette out and reading it back must give the original level file exactly, with
    // no component shifted by the conversion.
    EXPECT_EQ(ReadFileBytes(Path("b.lvx")), ReadFileBytes(level));
}

TEST_F(LvxPaletteTest, FailuresWriteNothingAndSaySo) {
    const QString level = WriteLevelFile(dir, "a.lvx", Level());
    const QString shortPal = WriteText("short.pal", "JASC-PAL\r\n0100\r\n256\r\n4 8 12\r\n");
    const QString badPal = WriteText("bad.pal", "JASC-PAL\r\n0100\r\n256\r\n4 x 12\r\n");
    const QString notLevel = WriteText("not.lvx", "no level");
    // The cases cover bad palette files, an unreadable or missing level, an unwritable target
    // folder, a missing OUT argument and an unknown option, each with the stderr text it must
    // produce.
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"palette", level, "--set", shortPal, Path("out.lvx")}, tool::kFailed, "line 5: too few lines"},
        {{"palette", level, "--set", badPal, Path("out.lvx")}, tool::kFailed, "line 4: unreadable number"},
        {{"palette", level, "--set", Path("none.pal"), Path("out.lvx")},
         tool::kFailed,
         "Error loading Palette"},
        {{"palette", notLevel, Path("out.pal")}, tool::kFailed, "Error Loading file"},
        {{"palette", Path("none.lvx"), Path("out.pal")}, tool::kFailed, "Error Loading file"},
        {{"palette", level, Path("no/such/folder/out.pal")}, tool::kFailed, "Error Saving Palette"},
        {{"palette", level}, tool::kUsage, "usage"},
        {{"palette", level, "--set", shortPal}, tool::kUsage, "usage"},
        {{"palette", level, "--put", shortPal, Path("out.lvx")}, tool::kUsage, "usage"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(errors.contains(c.says)) << errors.toStdString();
    }
    // Checked only after every case has run, since all cases share these two output names; this
    // shows that no failing case created either file.
    EXPECT_FALSE(QFile::exists(Path("out.lvx")));
    EXPECT_FALSE(QFile::exists(Path("out.pal")));
}

TEST_F(LvxPaletteTest, UsageListsThePaletteCommand) {
    EXPECT_EQ(Run({"--help"}), tool::kOk);
    // The palette command's --set form must be listed in the help text.
    EXPECT_TRUE(output.contains("palette FILE --set IN.pal OUT.lvx"));
}

} // namespace
} // namespace dov::test
