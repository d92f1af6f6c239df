// lvxtool render: the plan of a level built here, checked against what its floors must show; lvxtool
// diff: two levels that differ in known places, and the listing for version control.
#include "LevelBuilder.h"
#include "LvxDiff.h"
#include "LvxRender.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

// Colours of the level below: palette entries 1..4.
const QRgb kRed = qRgb(252, 0, 0), kGreen = qRgb(0, 252, 0), kBlue = qRgb(0, 0, 252),
           kYellow = qRgb(252, 252, 0);

// A quad of a room: corners (x, z) at height y, wound to face up (a floor) or down (a ceiling) as the 3D
// view draws them.
void AddLevelQuad(RoomDesc& room, int x0, int z0, int x1, int z1, int y, bool up, uint16_t extent) {
    const auto first = static_cast<uint16_t>(room.Vertices.Items.size());
    const RoomVertex corners[4] = {{int16_t(x0), int16_t(y), int16_t(z0), 0},
                                   {int16_t(x0), int16_t(y), int16_t(z1), 0},
                                   {int16_t(x1), int16_t(y), int16_t(z1), 0},
                                   {int16_t(x1), int16_t(y), int16_t(z0), 0}};
    for (const RoomVertex& corner : corners)
        room.Vertices.Items.push_back(corner);
    if (up)
        room.Rectangles.Items.push_back(
            {first, uint16_t(first + 1), uint16_t(first + 2), uint16_t(first + 3), extent});
    else
        room.Rectangles.Items.push_back(
            {uint16_t(first + 3), uint16_t(first + 2), uint16_t(first + 1), first, extent});
}

// Two rooms side by side. Room 1 (x 0..1024, z 0..1024): a red floor, a blue platform above it
// (x 256..512, z 256..512), a yellow ceiling and a yellow wall. Room 2 (origin x 1024; x 1024..2048,
// z 0..512): a green floor.
LevelDesc PlanLevel() {
    LevelDesc desc = MinimalLevel();
    desc.Tiles.clear();
    desc.AddTile([](int x, int) { return uint8_t(1 + x / 64); }); // four bands: entries 1, 2, 3, 4
    desc.SetPaletteEntry(2, 63, 0, 0);
    desc.SetPaletteEntry(3, 0, 63, 0);
    desc.SetPaletteEntry(4, 0, 0, 63);
    desc.SetPaletteEntry(5, 63, 63, 0);
    for (int band = 0; band < 4; ++band)
        desc.TextureExtents.Items.push_back(
            RectExtent(0, uint8_t(band * 64), 0, uint8_t(band * 64 + 63), 63)); // extents 0..3: red .. yellow
    RoomDesc one;
    AddLevelQuad(one, 0, 0, 1024, 1024, 0, true, 0);
    AddLevelQuad(one, 256, 256, 512, 512, -256, true, 2);
    AddLevelQuad(one, 0, 0, 1024, 1024, -1024, false, 3);
    one.Vertices.Items.push_back({0, 0, 0, 0}); // a wall along z = 0
    one.Vertices.Items.push_back({0, -1024, 0, 0});
    one.Vertices.Items.push_back({1024, -1024, 0, 0});
    one.Vertices.Items.push_back({1024, 0, 0, 0});
    one.Rectangles.Items.push_back({12, 13, 14, 15, 3});
    RoomDesc two;
    two.x = 1024;
    AddLevelQuad(two, 0, 0, 1024, 512, 0, true, 1);
    desc.Rooms.Items = {one, two};
    return desc;
}

int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(LvxRender, ThePlanShowsTheFloorsFromAboveAndNothingElse) {
    const LevelData level = ParseDesc(PlanLevel());
    const struct {
        int room;
        QSize size;
        struct {
            QPoint at;
            QRgb colour; // 0: transparent
        } samples[4];
        int red, green, blue;
    } cases[] = {
        // The whole level, 2048 x 1024 across, at 256 pixels: x grows to the left and z upwards, as the
        // 3D view sees the level from above. Room 2's floor covers the lower left quarter; above it is
        // nothing; room 1 is the right half, the platform on it.
        {0,
         {256, 128},
         {{{160, 32}, kRed}, {{208, 80}, kBlue}, {{64, 96}, kGreen}, {{64, 32}, 0}},
         128 * 128 - 32 * 32,
         128 * 64,
         32 * 32},
        // Room 1 alone, 1024 x 1024 across.
        {1,
         {256, 256},
         {{{32, 32}, kRed}, {{160, 160}, kBlue}, {{250, 250}, kRed}, {{5, 250}, kRed}},
         256 * 256 - 64 * 64,
         0,
         64 * 64},
        {2,
         {256, 128},
         {{{10, 10}, kGreen}, {{128, 64}, kGreen}, {{250, 120}, kGreen}, {{0, 0}, kGreen}},
         0,
         256 * 128,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const QImage picture = tool::RenderPlan(level, 256, c.room).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), c.size);
        for (const auto& sample : c.samples)
            EXPECT_EQ(picture.pixel(sample.at), sample.colour) << sample.at.x() << "," << sample.at.y();
        // Whole areas, give or take their edges; never a ceiling or a wall.
        EXPECT_NEAR(Count(picture, kRed), c.red, 2 * 256);
        EXPECT_NEAR(Count(picture, kGreen), c.green, 2 * 256);
        EXPECT_NEAR(Count(picture, kBlue), c.blue, 4 * 64);
        EXPECT_EQ(Count(picture, kYellow), 0);
    }
    // The size is the longer side.
    EXPECT_EQ(tool::RenderPlan(level, 100).size(), QSize(100, 50));
}

TEST(LvxRender, TheCommandWritesAPngAndRefusesWhatItCannotDraw) {
    QTemporaryDir dir;
    const QString level = WriteLevelFile(dir, "plan.lvx", PlanLevel());
    const QString png = dir.filePath("plan.png");
    Outcome result = Lvx({"render", level, png, "--size", "128", "--room", "1"});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_EQ(result.out, "128 x 128 picture written to " + png + "\n");
    const QImage written(png, "PNG");
    EXPECT_EQ(written.size(), QSize(128, 128));
    EXPECT_EQ(written.pixel(10, 10), kRed);

    const QString bare = WriteLevelFile(dir, "bare.lvx", MinimalLevel());
    const struct {
        QStringList arguments;
        int status;
        QString errHas;
    } refusals[] = {
        {{"render", level, png, "--room", "3"}, tool::kFailed, "has no room 3 (it has 2)"},
        {{"render", bare, png}, tool::kFailed, "has no floor to draw"},
        {{"render", level, png, "--size", "0"}, tool::kUsage, "the size must be"},
        {{"render", level, png, "--size", "big"}, tool::kUsage, "the size must be"},
        {{"render", level, png, "--room", "0"}, tool::kUsage, "the room must be"},
        {{"render", level}, tool::kUsage, "wrong number of arguments"},
    };
    for (const auto& c : refusals) {
        QFile::remove(png);
        result = Lvx(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.errHas)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

TEST(LvxDiff, NamesEveryPlaceWhereTwoLevelsDiffer) {
    const LevelDesc before = RichLevel();
    LevelDesc after = before;
    for (int x = 0; x < 10; ++x)
        after.SetTilePixel(2, x, 7, uint8_t(after.TilePixel(2, x, 7) + 1)); // 10 pixels of tile 2
    after.AddPatternTile(9);                                                // a fourth tile
    after.SetPaletteEntry(5, 1, 2, 3);
    after.TextureExtents.Items[1].Tile = 2; // extent 2
    after.TextureExtents.Items[1].Corners[0].XPixel = 99;
    after.Rooms.Items[0].Flags = 0x21;
    after.Rooms.Items[1].Rectangles.Items[0].Texture = 4;
    after.Rooms.Items[1].Vertices.Items[0].y -= 16;
    after.ByteList1.Items.push_back(9);

    const QStringList lines = tool::LevelDifferences(ParseDesc(before), ParseDesc(after));
    const Face4& face = before.Rooms.Items[1].Rectangles.Items[0];
    const QString faceBefore = QString("vertices %1 %2 %3 %4, extent %5")
                                   .arg(face.Vertex1)
                                   .arg(face.Vertex2)
                                   .arg(face.Vertex3)
                                   .arg(face.Vertex4)
                                   .arg(face.Texture + 1);
    const QString faceAfter = faceBefore.left(faceBefore.lastIndexOf(' ')) + " 5";
    const QStringList expected = {
        "tiles: 3 -> 4",
        "tile 2: 10 pixels changed",
        "tile 4: only in B",
        "palette: 1 entry changed (5)",
        QString("extent 2: Tile %1 -> 2, Corner1.XPixel %2 -> 99")
            .arg(before.TextureExtents.Items[1].Tile)
            .arg(before.TextureExtents.Items[1].Corners[0].XPixel),
        QString("room 1: flags %1 -> 33").arg(before.Rooms.Items[0].Flags),
        "room 2: 1 vertex changed (1)",
        "room 2: rectangle 1: " + faceBefore + " -> " + faceAfter,
        "section ByteList1 differs",
    };
    EXPECT_EQ(lines, expected) << lines.join('\n').toStdString();
    EXPECT_TRUE(tool::LevelDifferences(ParseDesc(before), ParseDesc(before)).isEmpty());
}

TEST(LvxDiff, TheCommandAndTheListingForVersionControl) {
    QTemporaryDir dir;
    LevelDesc changed = RichLevel();
    changed.SetPaletteEntry(256, 0, 0, 0);
    changed.Rooms.Items[0].Triangles.Items.clear();
    const QString a = WriteLevelFile(dir, "a.lvx", RichLevel());
    const QString b = WriteLevelFile(dir, "b.lvx", changed);

    Outcome result = Lvx({"diff", a, a});
    EXPECT_EQ(result.status, tool::kOk);
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    result = Lvx({"diff", a, b});
    EXPECT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains("palette: 1 entry changed (256)\n")) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("room 1: triangles 2 -> 0\n")) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("room 1: triangle 2: only in A\n")) << result.out.toStdString();
    // As git's external diff command: path, old file, hash, mode, new file, hash, mode; a new file is
    // /dev/null on the old side.
    result = Lvx({"diff", "levels/x.lvx", a, "0000", "100644", b, "1111", "100644"});
    EXPECT_TRUE(result.out.startsWith("diff levels/x.lvx\n")) << result.out.toStdString();
    result = Lvx({"diff", "levels/x.lvx", "/dev/null", ".", ".", b, "1111", "100644"});
    EXPECT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains("tile 1: only in B")) << result.out.toStdString();
    result = Lvx({"diff", a, dir.filePath("missing.lvx")});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.contains("Error Loading file: ")) << result.err.toStdString();

    // The listing (textconv): the same lines for the same level, and a change shows only in its lines.
    const QStringList listA = Lvx({"diff", a}).out.split('\n');
    const QStringList listB = Lvx({"diff", b}).out.split('\n');
    ASSERT_EQ(listA.size(), listB.size() + 2); // room 1's two triangles
    EXPECT_TRUE(listA.contains(QString("palette 256: %1 %2 %3")
                                   .arg(ParseDesc(RichLevel()).Palette[255].r)
                                   .arg(ParseDesc(RichLevel()).Palette[255].g)
                                   .arg(ParseDesc(RichLevel()).Palette[255].b)));
    EXPECT_TRUE(listB.contains("palette 256: 0 0 0"));
    QStringList onlyA;
    for (const QString& line : listA)
        if (!listB.contains(line))
            onlyA.append(line);
    for (const QString& line : onlyA)
        EXPECT_TRUE(line.startsWith("palette 256:") || line.startsWith("room 1 triangle ") ||
                    line.startsWith("other sections checksum"))
            << line.toStdString();
}

} // namespace
} // namespace dov::test
