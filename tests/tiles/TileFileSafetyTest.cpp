// Tile files never destroy anything and never bring in memory that was not in a file: a tile save that
// fails keeps the old file and says why; an export that fails part-way says which files were written; a
// cut-short bitmap, a FIFO or a device is refused by Load New Tile and Import Graphic Set.
#include "FailingFileOps.h"
#include "TileCommandsFixture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <cstring>
#include <sys/stat.h>

namespace dov::test {
namespace {

using TileFileSafetyTest = TileCommandsFixture;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

TEST_F(TileFileSafetyTest, ATileSaveFailingAnywhereKeepsTheOldFileAndSaysWhy) {
    Load(TilesLevel(2));
    const QString target = WriteBytes(files, "old.bmp", QByteArray(5000, 'o'));
    for (const FailurePoint& point : kWriteFailurePoints) {
        FailWrites(point.at, 30000);
        dialogs.QueueFileName(target);
        Trigger(main->M_saveTile);
        EXPECT_EQ(LastMessage(), "Error Saving Tile: " + Native(target) + " could not be written\n" +
                                     Native(target) + ": No space left on device")
            << point.name;
        EXPECT_EQ(FileBytes(target), QByteArray(5000, 'o')) << point.name;
    }
    EXPECT_EQ(AllEntries(files.path()), (QStringList{"level.lvx", "old.bmp"}));
    EXPECT_FALSE(dialogs.Messages().join(' ').contains("Succesfully"));
}

TEST_F(TileFileSafetyTest, AnExportFailingPartWaySaysWhichFilesWereWrittenAndWhichNot) {
    Load(TilesLevel(3));
    const QString chosen = files.filePath("set");
    // A tile file is 66,614 bytes: the first is written whole, the second fails inside its data.
    FailWrites(FailAt::InsideTheData, 100000);
    dialogs.QueueFileName(chosen);
    Trigger(main->filesavebmp);
    const QString second = chosen + ".bmp 2.bmp";
    EXPECT_EQ(LastMessage(),
              "Error Saving Tiles: " + Native(second) + " could not be written; 1 of 3 tiles were saved\n" +
                  Native(second) + ": No space left on device\nWritten: " + Native(chosen + ".bmp 1.bmp") +
                  "; " + Native(second) + " to " + Native(chosen + ".bmp 3.bmp") + " not written");
    EXPECT_EQ(AllEntries(files.path()), (QStringList{"level.lvx", "set.bmp 1.bmp"}));
}

// A 256 x 256 8-bit bitmap whose pixel rows stop early; without the check the missing rows would come
// from whatever memory the decoder's image held.
QByteArray CutShortBitmap(int missingBytes) {
    const QByteArray whole = HandmadeBmp(
        BmpLayout::BottomUp, kTileSize, kTileSize, [](int x, int y) { return uint8_t(x ^ y); }, GreyTable());
    return whole.left(whole.size() - missingBytes);
}

TEST_F(TileFileSafetyTest, LoadNewTileRefusesCutShortBitmapsFifosAndDevices) {
    Load(TilesLevel(2));
    const LevelData before = Level();
    const QString fifo = files.filePath("fifo.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Read whole, a link to an endless device would fill the memory.
    const QString zero = files.filePath("zero.bmp");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {WriteBytes(files, "one-byte-short.bmp", CutShortBitmap(1)), "the bitmap file is cut short"},
        {WriteBytes(files, "half.bmp", CutShortBitmap(kTileBytes / 2)), "the bitmap file is cut short"},
        {WriteBytes(files, "header-only.bmp", CutShortBitmap(kTileBytes)), "the bitmap file is cut short"},
        {fifo, "it is a FIFO, not a regular file"},
        {zero, "it is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        dialogs.QueueFileName(c.path);
        Trigger(main->M_LoadTile);
        EXPECT_EQ(LastMessage(), Native(c.path) + ": " + c.reason);
        EXPECT_TRUE(Level() == before) << c.path.toStdString();
    }
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    // The whole file loads.
    dialogs.QueueFileName(WriteBytes(files, "whole.bmp", CutShortBitmap(0)));
    Trigger(main->M_LoadTile);
    EXPECT_EQ(Level().NumTiles, 3u);
}

// A run-length 8-bit tile whose data ends early (an end-of-bitmap mark after one run of 10 pixels):
// the pixels it leaves out are index 0, never what the memory held before.
QByteArray EarlyEndingRleTile() {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const QByteArray data("\x0A\x07\x00\x01", 4); // 10 pixels of index 7, end of bitmap
    const quint32 offset = 14 + 40 + 256 * 4;
    out.writeRawData("BM", 2);
    out << quint32(offset + data.size()) << quint16(0) << quint16(0) << offset;
    out << quint32(40) << qint32(kTileSize) << qint32(kTileSize) << quint16(1) << quint16(8);
    out << quint32(1) << quint32(data.size()) << qint32(2835) << qint32(2835) << quint32(256) << quint32(0);
    // The level palette as its table, so that the page takes the file's indices as they are.
    for (const QRgb colour : PaletteColorTable(TilesLevel(1).Palette))
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    out.writeRawData(data.constData(), data.size());
    return file;
}

TEST_F(TileFileSafetyTest, PixelsARunLengthTileLeavesOutAreZero) {
    Load(TilesLevel(1));
    // Memory the decoder may be given next is filled with a pattern first.
    for (int i = 0; i < 8; ++i) {
        const std::size_t size = kTileBytes + 64 * i;
        auto* pattern = new uint8_t[size];
        std::memset(pattern, 0xAB, size);
        volatile uint8_t last = pattern[size - 1];
        (void)last;
        delete[] pattern;
    }
    dialogs.QueueFileName(WriteBytes(files, "rle.bmp", EarlyEndingRleTile()));
    Trigger(main->M_LoadTile);
    ASSERT_EQ(Level().NumTiles, 2u) << LastMessage().toStdString();
    std::vector<uint8_t> expected(kTileBytes, 0);
    // Rows are stored bottom-up: the run is the start of the last row of the page.
    std::fill_n(expected.begin() + (kTileSize - 1) * kTileSize, 10, uint8_t(7));
    EXPECT_EQ(LevelPage(Doc(), 2), expected);
}

TEST_F(TileFileSafetyTest, ImportGraphicSetRefusesAFifoWithoutWaiting) {
    Load(TilesLevel(2));
    OpenGraphicsSet();
    const QString fifo = files.filePath("fifo.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, WriteBytes(files, "half.bmp", CutShortBitmap(kTileBytes / 2))}) {
        dialogs.QueueFileName(path);
        Trigger(main->fileloadbmp);
        EXPECT_TRUE(LastMessage().startsWith("Error Loading Picture: ")) << LastMessage().toStdString();
    }
}

} // namespace
} // namespace dov::test
