// Writes the seed corpora of the fuzz targets, made by the level fixture builder:
// make_fuzz_seeds OUTDIR writes OUTDIR/<target>/<seed>.
#include "LevelBuilder.h"
#include "PaletteFile.h"
#include "PictureBytes.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

// Creates the folder and any missing parents first. It returns true only when the file opens and
// every byte is written, so a short write counts as a failure.
bool Write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(folder + "/" + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Bytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Small levels, so that the fuzzer's mutations reach every section.
std::vector<std::pair<QString, dov::test::LevelDesc>> SeedLevels() {
    using namespace dov::test;
    // noTiles and richNoTiles are copies with their tile pages cleared. The four names become the
    // seed file names in each level target's folder.
    LevelDesc rich = RichLevel();
    LevelDesc minimal = MinimalLevel();
    LevelDesc noTiles = MinimalLevel();
    noTiles.Tiles.clear();
    LevelDesc richNoTiles = RichLevel();
    richNoTiles.Tiles.clear();
    return {{"rich", rich}, {"minimal", minimal}, {"no-tiles", noTiles}, {"rich-no-tiles", richNoTiles}};
}

using dov::test::BitmapFile;
using dov::test::EncodedPicture;

// Tables of extents as spreadsheets write them: commas, semicolons, tabs, quotes, byte order marks.
bool WriteTableSeeds(const QString& folder) {
    // The header row has an Extent column, then the eighteen field columns in record order, named
    // as ExtentFieldName writes them. In the second row the attribute is quoted, so the reader
    // meets a quoted number.
    const QString table =
        "Extent,Attribute,Tile,Corner1.XMarker,Corner1.XPixel,Corner1.YMarker,Corner1.YPixel,"
        "Corner2.XMarker,Corner2.XPixel,Corner2.YMarker,Corner2.YPixel,Corner3.XMarker,"
        "Corner3.XPixel,Corner3.YMarker,Corner3.YPixel,Corner4.XMarker,Corner4.XPixel,"
        "Corner4.YMarker,Corner4.YPixel\r\n"
        "1,1,0,1,0,1,0,255,63,1,0,255,63,255,63,1,0,255,63\r\n"
        "2,\"2\",1,1,64,1,128,255,127,1,128,255,127,255,191,1,64,255,191\r\n";
    // Starts with FF FE, and the loop appends each code unit low byte first, so the file is the
    // tab-separated table in little-endian UTF-16.
    QByteArray utf16("\xFF\xFE", 2);
    const QString tabs = QString(table).replace(',', '\t');
    for (const QChar c : tabs)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    // Each result is folded in with &=, which does not short-circuit, so every seed is still
    // written after a failure.
    bool ok = Write(folder, "commas", table.toUtf8());
    ok &= Write(folder, "semicolons-bom", "\xEF\xBB\xBF" + QString(table).replace(',', ';').toUtf8());
    ok &= Write(folder, "tabs-utf16", utf16);
    // Holds a quoted field spanning a newline, doubled quotes inside quotes, an empty line, a lone
    // carriage return as a line end, and an empty quoted field followed by a space and a trailing
    // comma.
    ok &= Write(folder, "quoted-lines", "a,\"b\nc\",\"say \"\"hi\"\"\"\r\n\r\nx,y\rlast,\"\" ,");
    return ok;
}

// Pictures of every kind the decoder meets: PNG indexed and RGB, bitmaps of 1, 4, 8, 16, 24 and 32 bits,
// run-length of 4 and 8 bits, top-down.
bool WritePictureSeeds(const QString& folder, const QImage& tile) {
    // The top-left 16×8 of the tile, so the converted copies stay small.
    const QImage small = tile.copy(0, 0, 16, 8);
    bool ok = Write(folder, "tile.png", EncodedPicture(tile, "PNG"));
    ok &= Write(folder, "small-rgb.png", EncodedPicture(small.convertToFormat(QImage::Format_RGB32), "PNG"));
    ok &=
        Write(folder, "small-alpha.png", EncodedPicture(small.convertToFormat(QImage::Format_ARGB32), "PNG"));
    // The tile is indexed 8-bit, so this gives the 8-bit bitmap seed.
    ok &= Write(folder, "tile-8.bmp", EncodedPicture(tile, "BMP"));
    ok &= Write(folder, "small-1.bmp", EncodedPicture(small.convertToFormat(QImage::Format_Mono), "BMP"));
    ok &= Write(folder, "small-24.bmp", EncodedPicture(small.convertToFormat(QImage::Format_RGB888), "BMP"));
    ok &= Write(folder, "small-32.bmp", EncodedPicture(small.convertToFormat(QImage::Format_ARGB32), "BMP"));
    // These kinds are built by BitmapFile directly from raw pixel or run-length bytes instead of
    // being encoded from a QImage.
    ok &= Write(folder, "small-4.bmp", BitmapFile(2, 2, 4, 0, QByteArray("\x12\0\0\0\x34\0\0\0", 8), 16));
    ok &= Write(folder, "small-16.bmp", BitmapFile(2, 1, 16, 0, QByteArray("\x1f\x00\xe0\x03", 4), 0));
    ok &=
        Write(folder, "rle-8.bmp",
              BitmapFile(
                  4, 4, 8, 1,
                  QByteArray(
                      "\x04\x07\x00\x00\x00\x02\x01\x01\x02\x09\x00\x00\x00\x04\x01\x02\x03\x04\x00\x01", 20),
                  256));
    ok &= Write(folder, "rle-4.bmp",
                BitmapFile(4, 3, 4, 2,
                           QByteArray("\x04\x12\x00\x00\x00\x03\x12\x30\x00\x00\x04\x45\x00\x01", 14), 16));
    // Built bottom-up first; the height field is then overwritten in place.
    QByteArray topDown = BitmapFile(2, 2, 8, 0, QByteArray("\x01\x02\0\0\x03\x04\0\0", 8), 8);
    topDown.replace(22, 4, QByteArray("\xFE\xFF\xFF\xFF", 4)); // height -2: rows top-down
    ok &= Write(folder, "top-down-8.bmp", topDown);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one argument is required. A usage error exits with 2, which keeps it apart from 1,
    // the exit code when a seed could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // Each level's bytes go into both the level_read and level_roundtrip folders, so both targets
    // start from the same levels.
    for (const auto& [name, desc] : SeedLevels()) {
        const QByteArray bytes = Bytes(dov::test::LevelBytes(desc));
        ok &= Write(out + "/level_read", name, bytes);
        ok &= Write(out + "/level_roundtrip", name, bytes);
    }
    // Places that are not set stay zero; the two set entries carry negative and large values.
    dov::WindowPlaces places{};
    places[0] = {120, 240, -1};
    places[3] = {-15, 32767, 0};
    ok &= Write(out + "/settings", "record", dov::EncodeSettingsRecord(places));
    ok &= Write(out + "/settings", "short", QByteArray("\x01\x02\x03", 3));
    dov::PaletteColours palette{};
    // Every component lies in 0..63, which the palette target needs before it round-trips a
    // palette; colour 100 is (36, 25, 27).
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i % 64), uint8_t(i / 4), uint8_t(63 - i % 64)};
    const QByteArray paletteFile = Bytes(dov::FormatPaletteFile(palette));
    ok &= Write(out + "/palette_file", "full", paletteFile);
    // The same palette with bare line feeds in place of CR LF line ends.
    ok &= Write(out + "/palette_file", "lf-only", QByteArray(paletteFile).replace("\r\n", "\n"));
    // Cut after 200 bytes, so reading stops partway through and reports how many colours it read.
    ok &= Write(out + "/palette_file", "short", paletteFile.left(200));
    // Bitmaps for Load New Tile: the right kind, a wrong size and a wrong depth.
    auto bmp = [](const QImage& image) { return EncodedPicture(image, "BMP"); };
    // A 256×256 indexed tile with a full 256-colour table. Because (x ^ y) & 0xFF runs through
    // every index along each row, every colour is used; pixel (3, 5) holds index 6.
    QImage tile(256, 256, QImage::Format_Indexed8);
    tile.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        tile.setColor(i, qRgb(i, 255 - i, i / 2));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            tile.setPixel(x, y, uint((x ^ y) & 0xFF));
    ok &= Write(out + "/tile_bitmap", "tile", bmp(tile));
    ok &= Write(out + "/tile_bitmap", "small", bmp(tile.copy(0, 0, 16, 8)));
    ok &= Write(out + "/tile_bitmap", "rgb",
                bmp(tile.copy(0, 0, 16, 16).convertToFormat(QImage::Format_RGB32)));
    ok &= WriteTableSeeds(out + "/csv_table");
    // The same tile is reused as the source of the picture seeds.
    ok &= WritePictureSeeds(out + "/picture", tile);
    return ok ? 0 : 1;
}
