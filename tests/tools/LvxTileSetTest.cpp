// lvxtool tiles --set: tile images of a folder put back into their pages, every other byte kept, and the
// whole set refused when any file is bad.
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "LvxRun.h"
#include "LvxTiles.h"
#include "LvxTool.h"
#include "TileImage.h"
#include "TileStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dov::test {
namespace {

// Each test has a temporary folder with an empty images subfolder and the rich level written as
// level.lvx; --set writes its results to out.lvx beside them.
class LvxTileSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(images()));
        level = WriteLevelFile(dir, "level.lvx", desc);
    }

    QString images() const { return dir.filePath("images"); }
    QString image(const QString& name) const { return QDir(images()).filePath(name); }
    QString output() const { return dir.filePath("out.lvx"); }

    // A 256 x 256 24-bit image whose pixel (x, y) has colour(x, y).
    static QImage Rgb(const std::function<QRgb(int, int)>& colour, QSize size = {256, 256}) {
        // 24 bits per pixel and no colour table, so the tool is given colours, not palette
        // indices.
        QImage rgb(size, QImage::Format_RGB888);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                rgb.setPixel(x, y, colour(x, y));
        return rgb;
    }

    LevelDesc desc = RichLevel(); // three pages, a palette of distinct colours
    QTemporaryDir dir;
    QString level;
};

TEST_F(LvxTileSetTest, ExportedTilesPutBackGiveTheSameLevel) {
    // For each format, every tile is exported and the folder is put back into the same level; the
    // result must be the level's own bytes.
    for (const QString format : {"bmp", "png"}) {
        const QString folder = dir.filePath(format);
        ASSERT_EQ(Lvx({"tiles", level, folder, "--format", format}).status, tool::kOk);
        const Outcome result = Lvx({"tiles", level, "--set", folder, output()});
        ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
        EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(desc))) << format.toStdString();
        // One "every pixel exact" line per tile, three in all.
        EXPECT_EQ(result.out.count("every pixel exact"), 3) << result.out.toStdString();
        EXPECT_TRUE(result.out.endsWith("3 tiles replaced, written to " + output() + "\n"))
            << result.out.toStdString();
    }
}

TEST_F(LvxTileSetTest, ReplacesOnlyThePagesTheFolderHolds) {
    // Page 2 from a 24-bit PNG of palette colours, most of them exact; page 1 and 3 have no file.
    const QList<QRgb> table = PaletteColorTable(desc.Palette);
    // Each pixel takes palette entry (x + y) mod 256, except three pixels in column 0; for
    // example, pixel (5, 7) gets entry 12.
    const auto colour = [&](int x, int y) {
        if (x == 0 && y < 3)
            return qRgb(1, 2, 3 + y); // palette colours are multiples of 4: these are none
        return table[(x + y) % 256];
    };
    ASSERT_TRUE(WriteImageFile(Rgb(colour), image("tile_2.PNG"), "PNG")); // few digits, capital letters
    WriteFile(dir, "images/notes.txt", {'h', 'i'});                       // not a tile: left alone
    WriteFile(dir, "images/tile_003.gif", {'G'});                         // not a tile format: left alone

    const Outcome result = Lvx({"tiles", level, "--set", images(), output()});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(image("tile_2.PNG") + ": ")) << result.out.toStdString();
    // Exactly the three pixels at x = 0, y = 0 to 2 lack an exact match.
    EXPECT_TRUE(result.out.contains(", 3 pixels had no exact colour, took the nearest\n"))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("1 tile replaced")) << result.out.toStdString();

    // The expected level: page 2 holds index (x + y) mod 256 wherever the colour was exact.
    LevelDesc expected = desc;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (x != 0 || y >= 3)
                expected.SetTilePixel(2, x, y, static_cast<uint8_t>((x + y) % 256));
    LevelData written;
    // Reading the written level must report no error (nullopt).
    ASSERT_EQ(ReadLevelFile(output(), written), std::nullopt);
    const LevelData before = ParseDesc(desc);
    // The three inexact pixels took some palette colour; every exact one its own index.
    for (int y = 0; y < 3; ++y)
        expected.SetTilePixel(2, 0, y, written.TilePage(2)[y * 256]);
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(output()), Build(expected)));
    // The range from page 1's start to page 2's start is page 1 itself, and it must match the
    // input byte for byte.
    EXPECT_TRUE(std::equal(before.TilePage(1), before.TilePage(2), written.TilePage(1)));
}

TEST_F(LvxTileSetTest, ABadFileRefusesTheWholeSetAndNothingIsWritten) {
    // Tile 1 as an image: a valid tile file to place beside each bad one.
    const QImage good = TileImage(ParseDesc(desc), 1);
    // The cases are a picture one pixel too narrow, one twice as tall (copied past the image's
    // edge), tile numbers 4 and 0 outside the level's 1 to 3, a PNG that duplicates tile_002.bmp,
    // and a bitmap with no header.
    const struct {
        const char* name;   // the bad file
        QImage picture;     // written as the file when not null
        const char* reason; // part of the message
    } cases[] = {
        {"tile_003.png", Rgb([](int, int) { return 0; }, {255, 256}), "255 x 256"},
        {"tile_003.bmp", good.copy(0, 0, 256, 512), "256 x 512"},
        {"tile_004.bmp", good, "the level has no tile 004"},
        {"tile_000.png", good, "the level has no tile 000"},
        {"tile_002.png", good, "tile 2 is also given by"}, // tile_002.bmp is there too
        {"tile_003.bmp", QImage(), "the bitmap file is cut short"},
    };
    for (const auto& c : cases) {
        // The folder is emptied and refilled for each case: the valid tile_001.bmp and
        // tile_002.bmp, then the one bad file.
        QDir(images()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(images()));
        ASSERT_TRUE(WriteImageFile(good, image("tile_001.bmp"), "BMP"));
        ASSERT_TRUE(WriteImageFile(good, image("tile_002.bmp"), "BMP"));
        // A null picture means the file is written by hand: the BMP signature "BM" and two zero
        // bytes, too short for any header.
        if (c.picture.isNull())
            WriteFile(dir, QString("images/") + c.name, {'B', 'M', 0, 0});
        else
            ASSERT_TRUE(
                WriteImageFile(c.picture, image(c.name), QFileInfo(c.name).suffix().toUpper().toLatin1()));

        const Outcome result = Lvx({"tiles", level, "--set", images(), output()});
        EXPECT_EQ(result.status, tool::kFailed) << c.name;
        // The bad file is named by its full path, followed by a colon.
        EXPECT_TRUE(result.err.contains(image(c.name) + ": ")) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.reason)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("Nothing written.")) << result.err.toStdString();
        // One refused file stops the whole set, so out.lvx must not exist.
        EXPECT_FALSE(QFile::exists(output())) << c.name;
    }
}

// Entries named like tiles that are no regular files, and pictures the decoder refuses: lvxtool names each
// with the editor's own words for it (Load New Tile and Replace Current Tile), and writes nothing.
TEST_F(LvxTileSetTest, RefusedEntriesAndPicturesGiveTheEditorsWords) {
    const QImage good = TileImage(ParseDesc(desc), 1);
    QByteArray bitmap;
    {
        // The good tile, encoded as a BMP in memory; the broken files below are cut from these
        // bytes.
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        good.save(&buffer, "BMP");
    }
    // Returns a maker that writes the given bytes to a path and reports whether all of them were
    // written.
    const auto file = [&](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile out(path);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
    };
    QByteArray farOffset = bitmap;
    // Bytes 10 to 13 of a BMP hold the offset of the pixel data; they are overwritten here, and
    // the decoder is expected to report the file as cut short.
    farOffset.replace(10, 4, QByteArray("\xF0\xFF\xFF\x7F", 4));
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        QString reason;
    } cases[] = {
        {"tile_002.png",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "it is a FIFO, not a regular file"},
        {"tile_001.bmp",
         [this](const QString& p) {
             // The FIFO is made outside the images folder and the tile entry is a symbolic link to
             // it, so the refusal applies to the link's target.
             return ::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) == 0 &&
                    QFile::link(dir.filePath("fifo"), p);
         },
         "it is a FIFO, not a regular file"},
        {"tile_002.png", [](const QString& p) { return QDir().mkdir(p); }, "it is a folder, not a file"},
        {"tile_002.png", [](const QString& p) { return QFile::link(p, p); },
         "Too many levels of symbolic links"},
        {"tile_003.bmp", file(bitmap.chopped(1)), "the bitmap file is cut short"},
        {"tile_003.bmp", file(farOffset), "the bitmap file is cut short"},
        {"tile_001.bmp", file(bitmap.left(bitmap.size() / 2)), "the bitmap file is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        QDir(images()).removeRecursively();
        // A FIFO left by an earlier case would make mkfifo fail, so it is removed first.
        QFile::remove(dir.filePath("fifo"));
        ASSERT_TRUE(QDir().mkpath(images()));
        ASSERT_TRUE(c.make(image(c.name)));
        const QString line = image(c.name) + ": " + c.reason;

        const Outcome result = Lvx({"tiles", level, "--set", images(), output()});
        EXPECT_EQ(result.status, tool::kFailed);
        // Standard error must begin with this file's line, word for word.
        EXPECT_TRUE(result.err.startsWith(line + "\n")) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("Nothing written.")) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(output()));

        std::vector<uint8_t> page;
        // ReadPageFromImageFile gives the same reason when called directly, and it leaves the page
        // empty when it fails.
        const FileResult read = ReadPageFromImageFile(image(c.name), ParseDesc(desc).Palette, page);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_TRUE(page.empty());
    }
}

TEST_F(LvxTileSetTest, AFolderWithoutTilesAndMisuseAreRefused) {
    // The images folder exists but holds no files.
    Outcome result = Lvx({"tiles", level, "--set", images(), output()});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.contains("no tile_NNN.bmp or tile_NNN.png in " + images()))
        << result.err.toStdString();
    // A folder that does not exist is refused, and no output is written in either case.
    result = Lvx({"tiles", level, "--set", dir.filePath("none"), output()});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.contains("does not exist")) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(output()));

    // The usage errors are: no output file, --format together with --set, and --set placed last
    // with no folder after it.
    for (const QStringList& arguments :
         {QStringList{"tiles", level, "--set", images()},
          QStringList{"tiles", level, "--set", images(), output(), "--format", "png"},
          QStringList{"tiles", level, output(), "--set"}}) {
        result = Lvx(arguments);
        EXPECT_EQ(result.status, tool::kUsage) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("lvxtool tiles FILE --set DIR OUT.lvx")) << result.err.toStdString();
    }
}

} // namespace
} // namespace dov::test
