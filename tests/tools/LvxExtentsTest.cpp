// lvxtool extents: texture extents out to a comma-separated table and back in, with the table's rows and
// columns checked before anything is written.
#include "CsvTable.h"
#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

const QString kHeader = "Extent,Attribute,Tile,"
                        "Corner1.XMarker,Corner1.XPixel,Corner1.YMarker,Corner1.YPixel,"
                        "Corner2.XMarker,Corner2.XPixel,Corner2.YMarker,Corner2.YPixel,"
                        "Corner3.XMarker,Corner3.XPixel,Corner3.YMarker,Corner3.YPixel,"
                        "Corner4.XMarker,Corner4.XPixel,Corner4.YMarker,Corner4.YPixel";

class LvxExtentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        level = WriteLevelFile(dir, "level.lvx", desc);
    }

    QString Table(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        return WriteFile(dir, "in.csv", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // The level's five extents as exported, one line each without the line end.
    static QStringList Rows() {
        return {"1,1,0,1,0,1,0,255,63,1,0,255,63,255,63,1,0,255,63",
                "2,2,1,1,64,1,128,255,127,1,128,255,127,255,191,1,64,255,191",
                "3,32768,2,1,10,1,20,255,200,1,20,1,10,255,220,0,0,0,0",
                "4,0,2,1,128,1,0,255,255,1,0,255,255,255,255,1,128,255,255",
                "5,257,1,255,31,1,0,255,31,255,15,1,0,255,15,1,0,1,0"};
    }
    QString output() const { return dir.filePath("out.lvx"); }

    LevelDesc desc = RichLevel(); // five extents
    QTemporaryDir dir;
    QString level;
};

TEST_F(LvxExtentsTest, WritesAHeaderAndOneRowPerExtent) {
    const QString csv = dir.filePath("extents.csv");
    const Outcome result = Lvx({"extents", level, csv});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), kHeader + "\r\n" + Rows().join("\r\n") + "\r\n");
}

TEST_F(LvxExtentsTest, ExportedExtentsPutBackGiveTheSameLevel) {
    const QString csv = dir.filePath("extents.csv");
    ASSERT_EQ(Lvx({"extents", level, csv}).status, tool::kOk);
    const Outcome result = Lvx({"extents", level, "--set", csv, output()});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_EQ(result.out, "5 extents read, written to " + output() + "\n");
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(desc)));
}

TEST_F(LvxExtentsTest, ColumnsInAnyOrderQuotesLineEndsAndNewRows) {
    // No Extent column, the fields reversed, quoted and padded values, LF and CRLF mixed, a byte order
    // mark, an empty line; one row more than the level has, which adds an extent.
    QStringList header = kHeader.split(',').mid(1);
    std::reverse(header.begin(), header.end());
    QString text = QString(QChar(0xFEFF)) + header.join(',') + "\n";
    for (int r = 0; r < 5; ++r) {
        QStringList values = Rows()[r].split(',').mid(1);
        std::reverse(values.begin(), values.end());
        if (r == 1)
            values[0] = "\"9\""; // Corner4.YPixel of extent 2
        if (r == 2)
            values[17] = " 40000 "; // Attribute of extent 3
        text += values.join(',') + (r % 2 ? "\r\n" : "\n");
    }
    text += "\n4,3,2,1,0,1,0,0,0,0,0,0,0,0,0,0,7,65535";
    const Outcome result = Lvx({"extents", level, "--set", Table(text), output()});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_EQ(result.out, "6 extents read (1 new), written to " + output() + "\n");

    LevelDesc expected = desc;
    expected.TextureExtents.Items[1].Corner(4).YPixel = 9;
    expected.TextureExtents.Items[2].Attribute = 40000;
    expected.TextureExtents.Items.push_back(
        Extent(7, {Corner(0, 0, 0, 0), Corner(0, 0, 0, 0), Corner(0, 0, 1, 0), Corner(1, 2, 3, 4)}, 65535));
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(expected)));
}

TEST_F(LvxExtentsTest, BadRowsAreRefusedWithTheirLineAndNothingIsWritten) {
    // All five rows, row r with the given value in the given column.
    const auto rows = [](int r, int column, const QString& value) {
        QStringList all = Rows();
        QStringList values = all[r].split(',');
        values[column] = value;
        all[r] = values.join(',');
        return all.join('\n');
    };
    const QStringList all = Rows();
    const struct {
        QString text;    // the rows after the header
        QString message; // expected on stderr
    } cases[] = {
        {rows(0, 4, "256"), "line 2: Corner1.XPixel '256' is not a whole number in 0..255"},
        {rows(2, 3, "-1"), "line 4: Corner1.XMarker '-1' is not a whole number in 0..255"},
        {rows(4, 2, "65536"), "line 6: Tile '65536' is not a whole number in 0..65535"},
        {rows(0, 1, "2.5"), "line 2: Attribute '2.5' is not a whole number"},
        {rows(0, 1, "x"), "line 2: Attribute 'x' is not a whole number"},
        {rows(1, 18, ""), "line 3: Corner4.YPixel '' is not a whole number"},
        {rows(1, 18, "1,1"), "line 3: 20 values, the header has 19 columns"},
        {all[0] + "\n\n" + all[2] + "\n" + all[1] + "\n" + all.mid(3).join('\n'),
         "line 4: Extent is '3' but this row is extent 2"},
        {all.mid(0, 4).join('\n'), "4 rows for the level's 5 extents"},
        {all[0] + "\n\"1,2", "line 3: a quote is opened and never closed"},
        {"\"1\"x," + all[0].mid(2), "line 2: text after a closing quote"},
    };
    for (const auto& c : cases) {
        const Outcome result = Lvx({"extents", level, "--set", Table(kHeader + "\n" + c.text), output()});
        EXPECT_EQ(result.status, tool::kFailed) << c.message.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("Nothing written.")) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(output())) << c.message.toStdString();
    }
}

TEST_F(LvxExtentsTest, UnknownDuplicateAndMissingColumnsAreRefused) {
    const QString rows = "\n" + Rows().join('\n');
    const struct {
        QString header;
        QString message;
    } cases[] = {
        {kHeader + ",Colour", "line 1: unknown column 'Colour'"},
        {QString(kHeader).replace("Corner2.XPixel", "Corner2.Xpixel,corner2.xpixel"),
         "column 'corner2.xpixel' appears twice"},
        {QString(kHeader).replace(",Corner3.YMarker", ""), "column 'Corner3.YMarker' is missing"},
        {"", "no header row"},
    };
    for (const auto& c : cases) {
        const Outcome result =
            Lvx({"extents", level, "--set", Table(c.header.isEmpty() ? "" : c.header + rows), output()});
        EXPECT_EQ(result.status, tool::kFailed) << c.message.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(output()));
    }
}

TEST(ParseCsv, QuotesLineEndsAndLineNumbers) {
    const tool::CsvTable table = tool::ParseCsv("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\r\n"
                                                "\"two\nlines\",x\rlast,\"\" ,");
    ASSERT_TRUE(table.Ok) << table.Message.toStdString();
    ASSERT_EQ(table.Records.size(), 3u);
    EXPECT_EQ(table.Records[0].Line, 1);
    EXPECT_EQ(table.Records[0].Fields, QStringList({"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(table.Records[1].Line, 3);
    EXPECT_EQ(table.Records[1].Fields, QStringList({"two\nlines", "x"}));
    EXPECT_EQ(table.Records[2].Line, 5);
    EXPECT_EQ(table.Records[2].Fields, QStringList({"last", "", ""}));
}

TEST(LvxExtentsUsage, WrongArgumentsAndUnreadableFiles) {
    QTemporaryDir dir;
    const QString level = WriteLevelFile(dir, "level.lvx", RichLevel());
    for (const QStringList& arguments :
         {QStringList{"extents", level}, QStringList{"extents", level, "--set", "x.csv"},
          QStringList{"extents", level, "a.csv", "b.csv"}}) {
        const Outcome result = Lvx(arguments);
        EXPECT_EQ(result.status, tool::kUsage) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("lvxtool extents FILE --set IN.csv OUT.lvx"))
            << result.err.toStdString();
    }
    const Outcome result =
        Lvx({"extents", level, "--set", dir.filePath("missing.csv"), dir.filePath("o.lvx")});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.contains("Error Loading file: " + dir.filePath("missing.csv")))
        << result.err.toStdString();
    EXPECT_EQ(Lvx({"extents", level, dir.path()}).status, tool::kFailed); // a folder cannot be written
}

} // namespace
} // namespace dov::test
