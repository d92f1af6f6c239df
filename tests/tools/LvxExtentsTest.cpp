// lvxtool extents: texture extents out to a comma-separated table and back in, with the table's rows and
// columns checked before anything is written.
#include "CsvTable.h"
#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dov::test {
namespace {

// There are 19 columns: Extent, Attribute and Tile, then XMarker, XPixel, YMarker and YPixel for
// each of the four corners.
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

    // Writes the text as UTF-8 to in.csv, replacing what earlier calls wrote, and returns its
    // path.
    QString Table(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        return WriteFile(dir, "in.csv", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // The level's five extents as exported, one line each without the line end.
    static QStringList Rows() {
        // Values are in kHeader order. For example, the third row is extent 3 with Attribute 32768
        // and Tile 2.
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

// The exported table uses CRLF after every line, including the last.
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
    // Putting back an unchanged export must produce the level that Build(desc) gives.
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
        // Each row's values are reversed the same way, so values[0] is Corner4.YPixel and
        // values[17] is Attribute.
        QStringList values = Rows()[r].split(',').mid(1);
        std::reverse(values.begin(), values.end());
        if (r == 1)
            values[0] = "\"9\""; // Corner4.YPixel of extent 2
        if (r == 2)
            values[17] = " 40000 "; // Attribute of extent 3
        // Odd rows end in CRLF and even rows in LF.
        text += values.join(',') + (r % 2 ? "\r\n" : "\n");
    }
    // Read against the reversed header, this row gives Corner4 YPixel 4, YMarker 3, XPixel 2,
    // XMarker 1; Corner3 YMarker 1; Tile 7; Attribute 65535. Its leading 4 is therefore not an
    // extent number.
    text += "\n4,3,2,1,0,1,0,0,0,0,0,0,0,0,0,0,7,65535";
    const Outcome result = Lvx({"extents", level, "--set", Table(text), output()});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    // The row beyond the level's five extents adds one extent, and the report counts it as new.
    EXPECT_EQ(result.out, "6 extents read (1 new), written to " + output() + "\n");

    LevelDesc expected = desc;
    expected.TextureExtents.Items[1].Corner(4).YPixel = 9;
    expected.TextureExtents.Items[2].Attribute = 40000;
    // This is the extent the extra row encodes. Corner(1, 2, 3, 4) lists XMarker, XPixel, YMarker,
    // YPixel, the reverse of the row's first four values.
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
        // Every refusal ends with "Nothing written." and the output file is never created.
        EXPECT_TRUE(result.err.contains("Nothing written.")) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(output())) << c.message.toStdString();
    }
}

// Every message of a refused table, in the order found, then the stop, then "Nothing written." and nothing
// else: the messages are gathered while the table is read and printed once.
TEST_F(LvxExtentsTest, ManyBadRowsGiveTheFirstTwentyInOrderThenStop) {
    // Each of the 30 rows has 3 values against the header's 19, so every row is bad.
    QString text = kHeader;
    for (int row = 0; row < 30; ++row)
        text += "\nx,1,0";
    const QString table = Table(text);
    const Outcome result = Lvx({"extents", level, "--set", table, output()});
    EXPECT_EQ(result.status, tool::kFailed);
    QString expected;
    for (int line = 2; line <= 21; ++line)
        expected += QString("%1 line %2: 3 values, the header has 19 columns\n").arg(table).arg(line);
    EXPECT_EQ(result.err, expected + "(stopped after 20 bad rows)\nNothing written.\n");
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_FALSE(QFile::exists(output()));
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

// Every record of text, as the reader hands them over.
std::vector<tool::CsvRecord> Records(const QByteArray& text, tool::CsvResult* result = nullptr,
                                     const tool::CsvLimits& limits = {}) {
    std::vector<tool::CsvRecord> records;
    // Returning true from the callback keeps the reader going; every record is copied out as it
    // arrives.
    const tool::CsvResult read = tool::ReadCsv(text, limits, [&](const tool::CsvRecord& record) {
        records.push_back(record);
        return true;
    });
    if (result)
        *result = read;
    return records;
}

TEST(ReadCsv, QuotesLineEndsAndLineNumbers) {
    tool::CsvResult result;
    const auto records = Records("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\r\n"
                                 "\"two\nlines\",x\rlast,\"\" ,",
                                 &result);
    ASSERT_TRUE(result.Read) << result.Read.reason.toStdString();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Line, 1);
    EXPECT_EQ(records[0].Fields, QStringList({"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(records[1].Line, 3);
    EXPECT_EQ(records[1].Fields, QStringList({"two\nlines", "x"}));
    EXPECT_EQ(records[2].Line, 5);
    EXPECT_EQ(records[2].Fields, QStringList({"last", "", ""}));
}

// The separator comes from the header row; the encoding from the byte order mark.
TEST(ReadCsv, DialectsOfSpreadsheets) {
    // The header row "Name;x" sets the separator, so the semicolon inside the quoted "a;b" stays
    // part of the field.
    const QString text = "Name;x\r\n\"a;b\";1\r\n\u00e9t\u00e9;\"2\"\r\n";
    const auto utf16 = [](const QString& t, bool little) {
        // The byte order mark comes first, then each UTF-16 unit split into two bytes: low byte
        // first for little-endian, high byte first for big-endian.
        QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (const QChar c : t) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            bytes.append(little ? low : high);
            bytes.append(little ? high : low);
        }
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        char separator;
    } cases[] = {
        {"semicolons, UTF-8", text.toUtf8(), ';'},
        {"commas, UTF-8 with a mark",
         "\xEF\xBB\xBF" + QString(text).replace(';', ',').replace("a,b", "a;b").toUtf8(), ','},
        {"tabs, UTF-16 little-endian", utf16(QString(text).replace(';', '\t').replace("a\tb", "a;b"), true),
         '\t'},
        {"semicolons, UTF-16 big-endian", utf16(text, false), ';'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tool::CsvResult result;
        const auto records = Records(c.bytes, &result);
        ASSERT_TRUE(result.Read) << result.Read.reason.toStdString();
        EXPECT_EQ(result.Separator, c.separator);
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[0].Fields, QStringList({"Name", "x"}));
        EXPECT_EQ(records[1].Fields, QStringList({"a;b", "1"}));
        EXPECT_EQ(records[2].Fields, QStringList({"\u00e9t\u00e9", "2"}));
    }
    tool::CsvResult odd;
    // Dropping the last byte leaves an odd number of UTF-16 bytes, which must be refused.
    Records(utf16(text, true).chopped(1), &odd);
    EXPECT_FALSE(odd.Read);
    EXPECT_EQ(odd.Read.reason, "the UTF-16 text ends in the middle of a character");
}

// A table past a limit is refused at the first record beyond it: reading stops there.
TEST(ReadCsv, StopsAtTheFirstRecordPastALimit) {
    QByteArray many;
    for (int r = 1; r <= 1000; ++r)
        many += QByteArray::number(r) + ",x\n";
    // These are the bytes of rows 1 to 100, which is exactly what BytesRead must report when row
    // 101 exceeds MaxRecords.
    const QByteArray firstHundred = many.left(many.indexOf("101,x"));
    tool::CsvLimits limits;
    limits.MaxRecords = 100;
    tool::CsvResult result;
    EXPECT_EQ(Records(many, &result, limits).size(), 100u);
    EXPECT_FALSE(result.Read);
    EXPECT_EQ(result.Read.reason, "line 101: more than 100 rows");
    EXPECT_EQ(result.BytesRead, firstHundred.size());

    limits = {};
    limits.MaxRecordBytes = 20;
    const QByteArray longRow = "a,b\n" + QByteArray(5000, 'x') + "\nc,d\n";
    EXPECT_EQ(Records(longRow, &result, limits).size(), 1u);
    EXPECT_EQ(result.Read.reason, "line 2: a row longer than 20 bytes");
    // The header takes 4 bytes, so at most 21 bytes of the 5000-byte row may be consumed before it
    // is refused.
    EXPECT_LE(result.BytesRead, 4 + 21);
    const QByteArray longQuoted = "a,b\n\"" + QByteArray(5000, 'x') + "\"\n";
    Records(longQuoted, &result, limits);
    EXPECT_EQ(result.Read.reason, "line 2: a row longer than 20 bytes");
    // One byte more is allowed here for the opening quote of the long field.
    EXPECT_LE(result.BytesRead, 4 + 22);
}

TEST_F(LvxExtentsTest, TablesInEveryDialectAreTakenBack) {
    const QString csv = dir.filePath("extents.csv");
    ASSERT_EQ(Lvx({"extents", level, csv}).status, tool::kOk);
    // The exported CSV bytes are turned into text so that they can be re-encoded in each dialect.
    const QString table = QString::fromUtf8(QByteArray(
        reinterpret_cast<const char*>(ReadFileBytes(csv).data()), qsizetype(ReadFileBytes(csv).size())));
    QByteArray utf16("\xFF\xFE", 2);
    const QString tabs = QString(table).replace(',', '\t');
    // Each character is written low byte first after the FF FE mark, giving little-endian UTF-16
    // with tabs as separators.
    for (const QChar c : tabs)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    // The three dialects are semicolons in UTF-8, tabs in UTF-8 with a byte order mark, and tabs
    // in UTF-16 little-endian; each must rebuild the same level.
    const QByteArray dialects[] = {QString(table).replace(',', ';').toUtf8(),
                                   "\xEF\xBB\xBF" + QString(table).replace(',', '\t').toUtf8(), utf16};
    for (const QByteArray& dialect : dialects) {
        const QString in =
            WriteFile(dir, "dialect.csv", std::vector<uint8_t>(dialect.begin(), dialect.end()));
        const Outcome result = Lvx({"extents", level, "--set", in, output()});
        ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
        EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(desc)));
    }
}

TEST_F(LvxExtentsTest, ALevelOfMoreExtentsThanSixteenBitsCountTakesItsOwnTableBack) {
    LevelDesc large = desc;
    // This makes 70005 extents, more than a 16-bit count can hold. Each copies one of the first
    // five by n % 5, and Attribute wraps through uint16_t.
    for (int n = 0; n < 70000; ++n) {
        TextureExtent extent = large.TextureExtents.Items[std::size_t(n % 5)];
        extent.Attribute = uint16_t(n);
        large.TextureExtents.Items.push_back(extent);
    }
    const QString levelPath = WriteLevelFile(dir, "large.lvx", large);
    const QString csv = dir.filePath("large.csv");
    ASSERT_EQ(Lvx({"extents", levelPath, csv}).status, tool::kOk);
    const Outcome result = Lvx({"extents", levelPath, "--set", csv, output()});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(large)));
}

TEST_F(LvxExtentsTest, TablesThatAreNoRegularFilesAreRefusedAtOnce) {
    // Opening a FIFO for reading waits for a writer, and /dev/zero never ends, so these inputs
    // must be refused before any reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.csv")).constData(), 0600), 0);
    // The link points to its own name, so opening it fails with the system's "Too many levels of
    // symbolic links" error.
    ASSERT_TRUE(QFile::link("loop.csv", dir.filePath("loop.csv")));
    const struct {
        QString table;
        QString reason;
    } cases[] = {{dir.filePath("fifo.csv"), "it is a FIFO, not a regular file"},
                 {dir.path(), "it is a folder, not a file"},
                 {"/dev/zero", "it is a device, not a regular file"},
                 {dir.filePath("loop.csv"), "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        const Outcome result = Lvx({"extents", level, "--set", c.table, output()});
        EXPECT_EQ(result.status, tool::kFailed);
        // The reason appears in parentheses after the path of the refused table.
        EXPECT_TRUE(result.err.contains("Error Loading file: " + c.table + " (" + c.reason + ")"))
            << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(output()));
    }
}

TEST(LvxExtentsUsage, WrongArgumentsAndUnreadableFiles) {
    QTemporaryDir dir;
    const QString level = WriteLevelFile(dir, "level.lvx", RichLevel());
    // These argument lists are usage errors: one has no output, one has --set without an output,
    // and one has two outputs.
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
    // A folder given as the CSV output cannot be written, so the result is kFailed and not a usage
    // error.
    EXPECT_EQ(Lvx({"extents", level, dir.path()}).status, tool::kFailed); // a folder cannot be written
}

} // namespace
} // namespace dov::test
