// Damaged files: every load fails, never crashes, and leaves the level loaded before exactly as it was.
#include "LevelBuilder.h"
#include "LevelFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace dov::test {
namespace {

// The level in memory before each failing load; it differs from every damaged file at its start, in
// its middle and at its end, so a load that replaced any part of it shows.
LevelDesc PreviousLevel() {
    LevelDesc level = RichLevel();
    level.Version = 0x0BAD;
    level.SetTilePixel(1, 0, 0, 0xEE);
    level.Rooms.Items.pop_back();
    level.TextureAnims.pop_back();
    level.SetPaletteEntry(256, 1, 2, 3);
    level.LongList1.Items = {42};
    return level;
}

class LoadFailure : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previousPath_ = WriteLevelFile(dir_, "previous.lvx", PreviousLevel());
        LoadPrevious();
    }

    void LoadPrevious() {
        current_ = LevelData{};
        ASSERT_TRUE(LoadLevelInto(current_, previousPath_));
        previous_ = current_;
    }

    // Loads path, which must fail and leave the previous level untouched.
    void ExpectLoadFails(const QString& path) {
        EXPECT_FALSE(LoadLevelInto(current_, path)) << "the damaged file loaded";
        EXPECT_TRUE(current_ == previous_) << "the failed load changed the level in memory";
        if (!(current_ == previous_))
            LoadPrevious();
    }

    QTemporaryDir dir_;
    QString previousPath_;
    LevelData current_;
    LevelData previous_;
};

// A file cut short by another program after its first bytes were read: the load fails with the reason,
// and nothing is read from memory the file no longer backs.
TEST_F(LoadFailure, AFileCutWhileItIsReadFails) {
    struct CutAfterFirstRead : FileSystemOps {
        QByteArray path;
        ssize_t Read(int fd, void* data, std::size_t size) override {
            const ssize_t got = FileSystemOps::Read(fd, data, std::min<std::size_t>(size, 4096));
            ::truncate(path.constData(), 5000);
            return got;
        }
    } ops;
    const QString path = WriteLevelFile(dir_, "big.lvx", RichLevel());
    ops.path = QFile::encodeName(path);
    LevelData level;
    const std::optional<LevelError> error = ReadLevelFile(path, level, ops);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->unreadable);
    EXPECT_EQ(error->message, "the file got shorter while it was read");
}

// Cut at the start of every field and at bytes inside them: whatever is missing, the load fails.
TEST_F(LoadFailure, TruncatedFileFailsWhereverItEnds) {
    const BuiltLevel built = Build(RichLevel());
    const std::size_t end = built.EndOfLongList1;
    std::set<std::size_t> cuts{end - 1};
    for (const Field& field : built.Fields)
        for (std::size_t cut : {field.Offset, field.Offset + field.Size / 2, field.Offset + field.Size - 1})
            if (cut < end)
                cuts.insert(cut);
    ASSERT_GT(cuts.size(), 200u);
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("file cut to " + std::to_string(cut) + " bytes, inside " + built.FieldAt(cut));
        const std::vector<uint8_t> bytes(built.Bytes.begin(),
                                         built.Bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        LevelData level;
        EXPECT_TRUE(ParseLevel(bytes.data(), bytes.size(), level));
        ExpectLoadFails(WriteFile(dir_, "cut.lvx", bytes));
    }
}

struct DamageCase {
    const char* name;
    std::function<void(LevelDesc&)> damage; // applied to the rich level
};

// Cases show by their names in test listings.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// A count that reaches past the end of the file, one whose byte size overflows 32 bits, and the
// derived counts that overflow the widths they are formed in.
const DamageCase kDamageCases[] = {
    {"NumTilesPageProductOverflows", [](LevelDesc& l) { l.NumTiles = 0x7FFFFFFF; }},
    {"NumTilesPageProductReachesTopBit", [](LevelDesc& l) { l.NumTiles = 0x00800000; }},
    {"NumTilesTopBitSet", [](LevelDesc& l) { l.NumTiles = 0x80000000; }},
    {"NumTilesAllBitsSet", [](LevelDesc& l) { l.NumTiles = 0xFFFFFFFF; }},
    {"NumTilesPastTheEnd", [](LevelDesc& l) { l.NumTiles = 0xFFFF; }},
    {"NumTilesOnePageShort", [](LevelDesc& l) { l.NumTiles = 4; }},
    {"NumRoomsPastTheEnd", [](LevelDesc& l) { l.Rooms.Count = 32767; }},
    {"RoomVerticesPastTheEnd", [](LevelDesc& l) { l.Rooms.Items[0].Vertices.Count = 32767; }},
    {"RoomRecordsPastTheEnd", [](LevelDesc& l) { l.Rooms.Items[0].RoomRecords1.Count = 32767; }},
    {"SectorProduct200x200", [](LevelDesc& l) { l.Rooms.Items[0].SetSectorGrid(200, 200); }},
    {"SectorProductMinus200x200", [](LevelDesc& l) { l.Rooms.Items[0].SetSectorGrid(-200, 200); }},
    {"SectorProduct2x16384", [](LevelDesc& l) { l.Rooms.Items[0].SetSectorGrid(2, 16384); }},
    {"NumWordList1PastTheEnd", [](LevelDesc& l) { l.WordList1.Count = 0x7FFFFFFF; }},
    {"NumMeshDataWordsPastTheEnd", [](LevelDesc& l) { l.NumMeshDataWords = 0x7FFFFFFF; }},
    {"MeshDataWithoutPointers", [](LevelDesc& l) { l.MeshPointers = {}; }},
    {"NumMeshPointersPastTheEnd", [](LevelDesc& l) { l.MeshPointers.Count = 0x7FFFFFFF; }},
    {"NumRecordList1PastTheEnd", [](LevelDesc& l) { l.RecordList1.Count = 0x7FFFFFFF; }},
    {"NumRecordList1SizeWrapsTo0", [](LevelDesc& l) { l.RecordList1.Count = 0x08000000; }},
    {"NumTextureExtentsSizeWrapsTo4", [](LevelDesc& l) { l.TextureExtents.Count = 0x0CCCCCCD; }},
    {"NumRecordList10PastTheEnd", [](LevelDesc& l) { l.RecordList10.Count = 0x7FFFFFFF; }},
    {"NumTextureAnimsPastTheEnd", [](LevelDesc& l) { l.NumTextureAnims = 32767; }},
    {"LastIndexPlusOneOverflows", [](LevelDesc& l) { l.AddAnimRange(std::vector<uint16_t>(32768, 1)); }},
    {"NumRecordList12PastTheEnd", [](LevelDesc& l) { l.RecordList12.Count = 0x7FFFFFFF; }},
    {"NumRecordList13PastTheEnd", [](LevelDesc& l) { l.RecordList13.Count = 0x7FFF; }},
    {"NumByteList1PastTheEnd", [](LevelDesc& l) { l.ByteList1.Count = 0x7FFF; }},
    {"NumByteList2PastTheEnd", [](LevelDesc& l) { l.ByteList2.Count = 0x7FFFFFFF; }},
    {"NumLongList1PastTheEnd", [](LevelDesc& l) { l.LongList1.Count = 0x7FFFFFF0; }},
    {"NumLongList1SizeWrapsTo0", [](LevelDesc& l) { l.LongList1.Count = 0x40000000; }},
    {"NumLongList1OneShort", [](LevelDesc& l) { l.LongList1.Count = 4; }},
};

class LevelDamage : public LoadFailure, public testing::WithParamInterface<DamageCase> {};

TEST_P(LevelDamage, LoadFailsAndKeepsThePreviousLevel) {
    LevelDesc desc = RichLevel();
    GetParam().damage(desc);
    const std::vector<uint8_t> bytes = LevelBytes(desc);

    LevelData level;
    const std::optional<LevelError> error = ParseLevel(bytes.data(), bytes.size(), level);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.empty()) << "a failed parse gives no reason";
    ExpectLoadFails(WriteFile(dir_, "damaged.lvx", bytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelDamage, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(LoadFailure, UnreadablePathsFail) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.lvx"));
    const QString paths[] = {
        dir_.filePath("missing.lvx"),
        dir_.filePath("no-such-folder/level.lvx"),
        dir_.filePath("folder.lvx"),
        WriteFile(dir_, "empty.lvx", {}),
        WriteFile(dir_, "three-bytes.lvx", {1, 0, 0}),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ExpectLoadFails(path);
    }
}

} // namespace
} // namespace dov::test
