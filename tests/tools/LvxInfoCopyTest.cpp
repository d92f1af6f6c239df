// lvxtool info and copy, and the exit statuses every command shares.
#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

// Room 2's flags are set to 1 so that at least one room's flags value is not zero when compared.
TEST(LvxInfo, PrintsTheVersionAndEveryCountAsJson) {
    QTemporaryDir dir;
    LevelDesc desc = RichLevel();
    desc.Version = 0x1234;
    desc.Rooms.Items[1].Flags = 1;
    const QString path = WriteLevelFile(dir, "rich.lvx", desc);

    const Outcome outcome = Lvx({"info", path});
    ASSERT_EQ(outcome.status, tool::kOk) << outcome.err.toStdString();
    // If the output is not valid JSON, fromJson yields a null document whose object is empty, so
    // every field reads as 0 and the comparisons fail instead of crashing.
    const QJsonObject info = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
    EXPECT_EQ(info["version"].toInteger(), 0x1234);
    // The tiles count is checked against the number of pages the description holds.
    EXPECT_EQ(info["tiles"].toInt(), desc.PageCount());
    EXPECT_EQ(info["rooms"].toInt(), static_cast<int>(desc.Rooms.Items.size()));
    EXPECT_EQ(info["textureExtents"].toInt(), static_cast<int>(desc.TextureExtents.Items.size()));
    EXPECT_EQ(info["spriteTextures"].toInt(), static_cast<int>(desc.SpriteTextures.Items.size()));
    EXPECT_EQ(info["textureAnims"].toInt(), static_cast<int>(desc.TextureAnims.size()));
    EXPECT_EQ(info["meshPointers"].toInt(), static_cast<int>(desc.MeshPointers.Items.size()));
    EXPECT_EQ(info["meshesParsed"].toInt(), static_cast<int>(desc.Meshes.size()));
    const QJsonArray rooms = info["roomList"].toArray();
    ASSERT_EQ(rooms.size(), static_cast<qsizetype>(desc.Rooms.Items.size()));
    // The roomList entries must follow the order of desc.Rooms, so entry r is compared with room
    // r.
    for (qsizetype r = 0; r < rooms.size(); ++r) {
        const RoomDesc& room = desc.Rooms.Items[static_cast<std::size_t>(r)];
        const QJsonObject json = rooms[r].toObject();
        EXPECT_EQ(json["vertices"].toInt(), room.Vertices.count()) << r;
        EXPECT_EQ(json["rectangles"].toInt(), room.Rectangles.count()) << r;
        EXPECT_EQ(json["triangles"].toInt(), room.Triangles.count()) << r;
        EXPECT_EQ(json["sprites"].toInt(), room.Sprites.count()) << r;
        EXPECT_EQ(json["portals"].toInt(), room.Portals.count()) << r;
        EXPECT_EQ(json["zSectors"].toInt(), room.NumZSectors) << r;
        EXPECT_EQ(json["xSectors"].toInt(), room.NumXSectors) << r;
        EXPECT_EQ(json["flags"].toInt(), room.Flags) << r;
    }
}

TEST(LvxInfo, RoomsAddsEachRoomsPlaceCountsAndBounds) {
    QTemporaryDir dir;
    const QString path = WriteLevelFile(dir, "rich.lvx", RichLevel());
    const Outcome plain = Lvx({"info", path});
    // Searching for the quoted key proves that bounds appear only when --rooms is given.
    EXPECT_FALSE(plain.out.contains("\"bounds\""));

    const Outcome outcome = Lvx({"info", "--rooms", path});
    ASSERT_EQ(outcome.status, tool::kOk) << outcome.err.toStdString();
    const QJsonArray rooms = QJsonDocument::fromJson(outcome.out.toUtf8()).object()["roomList"].toArray();
    ASSERT_EQ(rooms.size(), 3);
    // Bounds are the room origin plus the vertex offsets on x and z, the vertex height as it is on y.
    const struct {
        QJsonObject values;
        QJsonValue bounds;
    } expected[] = {
        {{{"room", 1},
          {"x", 1024},
          {"y", -2048},
          {"floor", 512},
          {"ceiling", -1536},
          {"vertices", 5},
          {"rectangles", 1},
          {"triangles", 2},
          {"sprites", 1},
          {"portals", 1},
          {"sectors", 6},
          {"roomRecords1", 2},
          {"roomRecords2", 1},
          {"alternateRoom", -1},
          {"water", true}},
         QJsonObject{{"min", QJsonArray{1024, -768, -2048}}, {"max", QJsonArray{2048, 0, -1024}}}},
        {{{"room", 2},
          {"x", -4096},
          {"y", 8192},
          {"vertices", 3},
          {"rectangles", 2},
          {"triangles", 1},
          {"sprites", 2},
          {"portals", 2},
          {"sectors", 4},
          {"roomRecords1", 0},
          {"roomRecords2", 2},
          {"alternateRoom", 2},
          {"water", false}},
         QJsonObject{{"min", QJsonArray{-4101, -9, 8179}}, {"max", QJsonArray{-4085, 12, 8202}}}},
        {{{"room", 3}, {"vertices", 0}, {"sectors", 1}, {"water", false}}, QJsonValue::Null},
    };
    // rooms.size() was asserted to be 3, so expected[r] stays within the array.
    for (qsizetype r = 0; r < rooms.size(); ++r) {
        const QJsonObject room = rooms[r].toObject();
        const auto& want = expected[r];
        // A key the room lacks reads as an undefined value, which differs from any expected value,
        // so a missing field fails the test too.
        for (auto field = want.values.begin(); field != want.values.end(); ++field)
            EXPECT_EQ(room[field.key()], field.value())
                << "room " << r + 1 << " " << field.key().toStdString();
        EXPECT_EQ(room["bounds"], want.bounds) << "room " << r + 1;
    }
}

TEST(LvxCopy, GivesTheSameBytesUpToTheLastList) {
    QTemporaryDir dir;
    LevelDesc desc = RichLevel();
    // Trailer bytes give the input something after its last list; the copy is judged against
    // Build(desc) through SameBytesAsBuilt, not against the input's raw bytes.
    desc.Trailer = {1, 2, 3, 4, 5};
    const QString in = WriteLevelFile(dir, "in.lvx", desc);
    const QString out = dir.filePath("out.lvx");
    const Outcome outcome = Lvx({"copy", in, out});
    ASSERT_EQ(outcome.status, tool::kOk) << outcome.err.toStdString();
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(out), Build(desc)));
}

TEST(LvxExitStatus, FailuresAndUsageErrors) {
    QTemporaryDir dir;
    const QString good = WriteLevelFile(dir, "good.lvx", MinimalLevel());
    const std::vector<uint8_t> bytes = LevelBytes(RichLevel());
    // The first 1000 bytes of the rich level make a file that ends partway through, which info and
    // copy must refuse to load.
    const QString truncated = WriteFile(dir, "cut.lvx", {bytes.begin(), bytes.begin() + 1000});
    const QString missing = dir.filePath("missing.lvx");
    // Each case gives the arguments, the expected exit status and a piece of text that stderr must
    // contain. Passing a directory as the copy target makes saving fail; "--rooms" with a second
    // file is one argument too many.
    const struct {
        QStringList arguments;
        int status;
        QString message; // expected on stderr
    } cases[] = {
        {{"info", missing}, tool::kFailed, "Error Loading file: " + missing},
        {{"info", truncated}, tool::kFailed, "Error Loading file: " + truncated},
        {{"copy", truncated, dir.filePath("x.lvx")}, tool::kFailed, "Error Loading file: " + truncated},
        {{"copy", good, dir.path()}, tool::kFailed, "Error Saving File: " + dir.path()},
        {{}, tool::kUsage, "Usage: lvxtool"},
        {{"frobnicate", good}, tool::kUsage, "unknown command"},
        {{"info"}, tool::kUsage, "wrong number of arguments"},
        {{"info", good, "--rooms", good}, tool::kUsage, "wrong number of arguments"},
        {{"copy", good}, tool::kUsage, "wrong number of arguments"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Lvx(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
    }
    // The copy from the truncated input must not leave x.lvx behind, even though loading failed
    // before any saving.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.lvx")));
}

TEST(LvxExitStatus, HelpExplainsEveryCommand) {
    const Outcome outcome = Lvx({"--help"});
    EXPECT_EQ(outcome.status, tool::kOk);
    // Help goes to stdout with status kOk, and each command's synopsis must appear in it word for
    // word.
    for (const char* command : {"info FILE [--rooms]", "copy IN OUT", "palette FILE", "tiles FILE OUTDIR",
                                "tiles FILE --set DIR OUT.lvx", "extents FILE OUT.csv",
                                "extents FILE --set IN.csv OUT.lvx", "demo OUT.lvx"})
        EXPECT_TRUE(outcome.out.contains(command)) << command;
}

} // namespace
} // namespace dov::test
