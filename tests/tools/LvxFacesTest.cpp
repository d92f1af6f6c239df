// lvxtool faces and usage: each face's extent out to a table and back in (rows checked before anything is
// written), and the use of every extent and tile.
#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

// Each test gets a fresh temporary directory with the rich level written as level.lvx before its
// body runs; a test that changes desc must write the level again itself, as the usage test does.
class LvxFacesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Asserting in SetUp stops the test when no temporary directory could be made, so no test
        // writes anywhere else.
        ASSERT_TRUE(dir.isValid());
        level = WriteLevelFile(dir, "level.lvx", desc);
    }
    // Every call writes the text as UTF-8 to the same in.csv and returns its path, so each table
    // replaces the one before.
    QString Table(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        return WriteFile(dir, "in.csv", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // Reads a file back as UTF-8 text so an exported table can be compared with Rows() as a
    // string.
    QString Text(const QString& path) const {
        const std::vector<uint8_t> bytes = ReadFileBytes(path);
        return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    // The rich level's faces as exported: room 1 has a quad and two triangles, room 2 two quads and a
    // triangle, room 3 none.
    static QString Rows() {
        // One row per face in file order: rooms in turn, quads before triangles, faces counted
        // from 1 within their kind; the Extent column is 1-based and each line ends in CRLF.
        return "Room,Kind,Face,Extent\r\n1,Quad,1,1\r\n1,Triangle,1,2\r\n1,Triangle,2,3\r\n"
               "2,Quad,1,4\r\n2,Quad,2,3\r\n2,Triangle,1,5\r\n";
    }
    // The refusal tests require this file to be absent afterwards, so no test may create it
    // beforehand.
    QString output() const { return dir.filePath("out.lvx"); }

    LevelDesc desc = RichLevel();
    QTemporaryDir dir;
    QString level;
};

TEST_F(LvxFacesTest, RoundTripIsByteIdentical) {
    const QString csv = dir.filePath("faces.csv");
    // First the table goes out, then the same table comes back in, then the result goes out again,
    // and that second export must match the first byte for byte.
    const Outcome written = Lvx({"faces", level, csv});
    ASSERT_EQ(written.status, tool::kOk) << written.err.toStdString();
    EXPECT_EQ(Text(csv), Rows());
    const Outcome back = Lvx({"faces", level, "--set", csv, output()});
    ASSERT_EQ(back.status, tool::kOk) << back.err.toStdString();
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(desc)));
    const QString again = dir.filePath("again.csv");
    ASSERT_EQ(Lvx({"faces", output(), again}).status, tool::kOk);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(csv));
}

TEST_F(LvxFacesTest, SetChangesOnlyTheNamedTextures) {
    // Only the Extent column, LF line ends: the rows stand for the faces in order.
    const Outcome result = Lvx({"faces", level, "--set", Table("extent\n1\n2\n5\n4\n3\n1\n"), output()});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    LevelDesc expected = desc;
    // Extent 5 in the table is stored as texture 4, because the table counts from 1 and the level
    // from 0.
    expected.Rooms.Items[0].Triangles.Items[1].Texture = 4;
    expected.Rooms.Items[1].Triangles.Items[0].Texture = 0;
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(expected)));
}

// One refused table: name becomes the test's suffix, text is written as in.csv, and message must
// appear somewhere in stderr.
struct BadTable {
    const char* name;
    const char* text;
    const char* message; // part of the error output
};

class LvxFacesRefused : public LvxFacesTest, public testing::WithParamInterface<BadTable> {};

// Every bad table must fail, name its fault, say "Nothing written" and leave out.lvx absent, which
// holds only if the whole table is checked before any output is opened.
TEST_P(LvxFacesRefused, NamesTheFaultAndWritesNothing) {
    const Outcome result = Lvx({"faces", level, "--set", Table(GetParam().text), output()});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.contains(GetParam().message)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("Nothing written")) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(output()));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LvxFacesRefused,
    testing::Values(
        BadTable{"TooFewRows", "Extent\n1\n2\n3\n4\n3\n", "5 rows for the level's 6 faces"},
        BadTable{"TooManyRows", "Extent\n1\n2\n3\n4\n3\n5\n1\n", "7 rows for the level's 6 faces"},
        BadTable{"ExtentZero", "Extent\n1\n2\n0\n4\n3\n5\n", "line 4: Extent '0' is not a whole number"},
        BadTable{"ExtentTooLarge", "Extent\n1\n2\n3\n65537\n3\n5\n", "line 5: Extent '65537'"},
        BadTable{"NotANumber", "Extent\n1\nx\n3\n4\n3\n5\n", "line 3: Extent 'x'"},
        BadTable{"RowsSwapped",
                 "Room,Kind,Face,Extent\n1,Quad,1,1\n1,Triangle,2,2\n1,Triangle,1,3\n2,Quad,1,4\n"
                 "2,Quad,2,3\n2,Triangle,1,5\n",
                 "line 3: this row is room 1 Triangle 1"},
        BadTable{"MissingExtent", "Room,Kind,Face\n", "column 'Extent' is missing"},
        BadTable{"UnknownColumn", "Extent,Colour\n", "unknown column 'Colour'"},
        BadTable{"ShortRow", "Room,Extent\n1,1\n1\n1,3\n2,4\n2,3\n2,5\n",
                 "line 3: 1 values, the header has 2"},
        BadTable{"OpenQuote", "Extent\n\"1\n", "quote"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LvxFacesTest, UsageListsEveryExtentAndTheUnusedTiles) {
    // A fourth page no extent names, and a sixth extent nothing uses.
    desc.AddPatternTile(9);
    desc.TextureExtents.Items.push_back(RectExtent(0, 0, 0, 7, 7));
    level = WriteLevelFile(dir, "usage.lvx", desc);
    // Extent 3 serves room 1 Triangle 2 and room 2 Quad 2, so its Faces is 2 and its Rooms is "1
    // 2", separated by a space. The unused sixth extent shows 0, 0 and an empty Rooms cell. The
    // unused tile 4 is listed under its own header after a blank line.
    const Outcome result = Lvx({"usage", level});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    // Ranges: {1, 2, 3} and {4, 5} (1-based); faces as in Rows().
    EXPECT_EQ(result.out, "Extent,Tile,Faces,AnimationRanges,Rooms\r\n"
                          "1,1,1,1,1\r\n2,2,1,1,1\r\n3,3,2,1,1 2\r\n4,3,1,1,2\r\n5,2,1,1,2\r\n6,1,0,0,\r\n"
                          "\r\nUnusedTile\r\n4\r\n");
    // Without a file the command is a usage error; with a file that is not there it fails.
    EXPECT_EQ(Lvx({"usage"}).status, tool::kUsage);
    EXPECT_EQ(Lvx({"usage", dir.filePath("missing.lvx")}).status, tool::kFailed);
}

} // namespace
} // namespace dov::test
