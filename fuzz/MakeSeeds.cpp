// Writes the seed corpora of the fuzz targets, made by the level fixture builder:
// make_fuzz_seeds OUTDIR writes OUTDIR/<target>/<seed>.
#include "LevelBuilder.h"
#include "PaletteFile.h"
#include "Settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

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
    LevelDesc rich = RichLevel();
    LevelDesc minimal = MinimalLevel();
    LevelDesc noTiles = MinimalLevel();
    noTiles.Tiles.clear();
    LevelDesc richNoTiles = RichLevel();
    richNoTiles.Tiles.clear();
    return {{"rich", rich}, {"minimal", minimal}, {"no-tiles", noTiles}, {"rich-no-tiles", richNoTiles}};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const auto& [name, desc] : SeedLevels()) {
        const QByteArray bytes = Bytes(dov::test::LevelBytes(desc));
        ok &= Write(out + "/level_read", name, bytes);
        ok &= Write(out + "/level_roundtrip", name, bytes);
    }
    dov::WindowPlaces places{};
    places[0] = {120, 240, -1};
    places[3] = {-15, 32767, 0};
    ok &= Write(out + "/settings", "record", dov::EncodeSettingsRecord(places));
    ok &= Write(out + "/settings", "short", QByteArray("\x01\x02\x03", 3));
    dov::PaletteColours palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i % 64), uint8_t(i / 4), uint8_t(63 - i % 64)};
    const QByteArray paletteFile = Bytes(dov::FormatPaletteFile(palette));
    ok &= Write(out + "/palette_file", "full", paletteFile);
    ok &= Write(out + "/palette_file", "lf-only", QByteArray(paletteFile).replace("\r\n", "\n"));
    ok &= Write(out + "/palette_file", "short", paletteFile.left(200));
    // Bitmaps for Load New Tile: the right kind, a wrong size and a wrong depth.
    auto bmp = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    };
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
    return ok ? 0 : 1;
}
