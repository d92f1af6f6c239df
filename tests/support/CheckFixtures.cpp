/*
 * Builds the table of checker fixtures: a clean level, then copies of it each changed in one way
 * so that the level checker reports exactly one problem. Each fixture carries the kind, severity,
 * place, part of the message and location prefix the check is expected to produce. Broken cases
 * start from a fresh CleanCheckLevel and apply a change to it; the tile-count case is built by
 * hand from an empty level instead. The place helpers fill only the ProblemPlace fields a kind
 * uses and leave the rest at their defaults.
 */
#include "CheckFixtures.h"

namespace dov::test {

namespace {

// Faces are always in room 1, the clean level's only room; in the expected messages the quad is
// face 1 and the triangle face 2.
ProblemPlace FacePlace(int face, bool quad, int index, int extent = 0) {
    ProblemPlace place;
    place.Room = 1;
    place.Face = face;
    place.Quad = quad;
    place.FaceIndex = index;
    place.Extent = extent;
    return place;
}

ProblemPlace Place(int room = 0, int sprite = 0, int extent = 0, int tile = 0) {
    ProblemPlace place;
    place.Room = room;
    place.Sprite = sprite;
    place.Extent = extent;
    place.Tile = tile;
    return place;
}

ProblemPlace AnimPlace(int anim, int frame) {
    ProblemPlace place;
    place.Anim = anim;
    place.AnimFrame = frame;
    return place;
}

ProblemPlace MeshPlace(int pointer) {
    ProblemPlace place;
    place.MeshPointer = pointer;
    return place;
}

// The clean level has one room, so index 0 is it; at() throws if a change runs on a level without
// rooms.
RoomDesc& TheRoom(LevelDesc& level) {
    return level.Rooms.Items.at(0);
}

template <typename Change>
CheckFixture Broken(std::string name, ProblemKind kind, Severity severity, ProblemPlace place,
                    std::string says, std::string location, Change change) {
    // Clean stays false here, so every fixture made by Broken expects one problem.
    CheckFixture fixture{std::move(name), CleanCheckLevel(),  false, kind, severity, place,
                         std::move(says), std::move(location)};
    change(fixture.Level);
    return fixture;
}

} // namespace

LevelDesc CleanCheckLevel() {
    LevelDesc level;
    level.Version = 0x20;
    level.AddPatternTile(1);
    level.AddPatternTile(2);
    RoomDesc room;
    // Four floor corners at 0 and 1024, all with lighting 0, take indices 0 to 3, so any index
    // from 4 up is past the list.
    room.Vertices.Items = {RoomVertex{0, 0, 0, 0}, RoomVertex{1024, 0, 0, 0}, RoomVertex{1024, 0, 1024, 0},
                           RoomVertex{0, 0, 1024, 0}};
    room.Rectangles.Items = {Face4{0, 1, 2, 3, 0}};
    // The triangle uses stored texture 1, the second of the two extents below, so its extent stays
    // in range.
    room.Triangles.Items = {Face3{0, 1, 2, 1}};
    // The sprite names vertex 3, the last valid one.
    room.Sprites.Items = {RoomSprite{3, 0}};
    room.SetSectorGrid(1, 1, 5);
    level.Rooms.Items = {room};
    MeshDesc mesh;
    mesh.Vertices.Items = {dov::Vertex{1, 2, 3}, dov::Vertex{4, 5, 6}, dov::Vertex{7, 8, 9}};
    mesh.Tris1.Items = {Face3{0, 1, 2, 0}};
    // One mesh of three vertices and one triangle: FieldBytes gives 6+4+2+18+2+2+2+8+2+2 = 48
    // bytes, the block size the mesh pointer case relies on.
    level.Meshes = {mesh};
    level.MeshPointers.Items = {0};
    // Extent 1 is a rectangle over pixels 0 to 63 of tile 0 and extent 2 a triangle on tile 1, so
    // both tiles the level holds are in use.
    level.TextureExtents.Items = {
        RectExtent(0, 0, 0, 63, 63),
        TriExtent(1, Corner(1, 10, 1, 20), Corner(255, 200, 1, 20), Corner(1, 10, 255, 220)),
    };
    // One animation range running forward over both extents.
    level.AddAnimRange({0, 1});
    level.SetDistinctPalette();
    return level;
}

std::vector<CheckFixture> CheckFixtures() {
    using K = ProblemKind;
    const Severity E = Severity::Error, W = Severity::Warning;
    std::vector<CheckFixture> table;
    // The clean case comes first in the table.
    CheckFixture clean;
    clean.Name = "clean";
    clean.Level = CleanCheckLevel();
    clean.Clean = true;
    table.push_back(clean);

    // Faces and extents in the messages count from 1 while stored values count from 0, so where a
    // message gives both, the shown number is the stored one plus one.
    table.push_back(Broken("quad_vertex_past_list", K::FaceVertexPastList, E, FacePlace(1, true, 1),
                           "quad 1 (face 1) names vertex 4, but the room has 4 vertices (numbered 0 to 3)",
                           "1:1:", [](LevelDesc& l) { TheRoom(l).Rectangles.Items[0].Vertex4 = 4; }));
    table.push_back(Broken("triangle_vertex_past_list", K::FaceVertexPastList, E, FacePlace(2, false, 1),
                           "triangle 1 (face 2) names vertex 65535",
                           "1:2:", [](LevelDesc& l) { TheRoom(l).Triangles.Items[0].Vertex2 = 0xFFFF; }));
    // Stored 2 is shown as extent 3, one past the two extents.
    table.push_back(Broken("face_extent_past_list", K::FaceExtentPastList, E, FacePlace(2, false, 1, 3),
                           "uses texture extent 3 (stored 2), but the level has 2 texture extents",
                           "1:2:", [](LevelDesc& l) { TheRoom(l).Triangles.Items[0].Texture = 2; }));
    // Setting Vertex4 to 2 repeats the quad's third vertex; this kind is only a warning.
    table.push_back(Broken("face_repeated_vertex", K::FaceRepeatedVertex, W, FacePlace(1, true, 1),
                           "quad 1 (face 1) names vertex 2 twice",
                           "1:1:", [](LevelDesc& l) { TheRoom(l).Rectangles.Items[0].Vertex4 = 2; }));
    table.push_back(Broken("sprite_vertex_past_list", K::SpriteVertexPastList, E, Place(1, 1),
                           "sprite 1 names vertex 4, but the room has 4 vertices",
                           "1:", [](LevelDesc& l) { TheRoom(l).Sprites.Items[0].Vertex = 4; }));
    table.push_back(Broken("sprite_vertex_negative", K::SpriteVertexPastList, E, Place(1, 1),
                           "sprite 1 names vertex -1",
                           "1:", [](LevelDesc& l) { TheRoom(l).Sprites.Items[0].Vertex = -1; }));
    // Stored tile 2 is shown as tile 3, while the level holds two tiles.
    table.push_back(Broken("extent_tile_past_count", K::ExtentTilePastCount, E, Place(0, 0, 2, 3),
                           "texture extent 2 lies on tile 3 (stored 2), but the level has 2 tiles", "",
                           [](LevelDesc& l) { l.TextureExtents.Items[1].Tile = 2; }));
    table.push_back(Broken("extent_without_right_side", K::ExtentNoRectangle, E, Place(0, 0, 1),
                           "texture extent 1 has no corner on its right side (x marker 255)", "",
                           [](LevelDesc& l) {
                               // Corners 2 and 3 are the pair RectExtent puts on the right side
                               // with x marker 255; giving both marker 1 leaves no corner on the
                               // right.
                               l.TextureExtents.Items[0].Corner(2).XMarker = 1;
                               l.TextureExtents.Items[0].Corner(3).XMarker = 1;
                           }));
    table.push_back(Broken("extent_sides_crossed", K::ExtentNoRectangle, E, Place(0, 0, 1),
                           "texture extent 1's bottom side (y 5) lies before its top side (y 40)", "",
                           [](LevelDesc& l) { l.TextureExtents.Items[0] = RectExtent(0, 0, 40, 63, 5); }));
    // Corner 3 keeps its right-side marker but moves from x 63 to x 60, away from corner 2's x.
    table.push_back(Broken("extent_corner_off_its_side", K::ExtentCornersOffShape, W, Place(0, 0, 1),
                           "corners 2 and 3 are both on its right side, but at x 63 and 60", "",
                           [](LevelDesc& l) { l.TextureExtents.Items[0].Corner(3).XPixel = 60; }));
    table.push_back(
        Broken("extent_corner_twice", K::ExtentCornersOffShape, W, Place(0, 0, 1),
               "corners 2 and 4 are the same corner of its rectangle (top right)", "",
               [](LevelDesc& l) { l.TextureExtents.Items[0].Corner(4) = Corner(255, 63, 1, 0); }));
    // Compared with the rectangle's fourth corner, only the y pixel changes, from 63 to 0; the
    // markers still place it at the bottom left.
    table.push_back(Broken("extent_fourth_corner_at_origin", K::ExtentCornersOffShape, W, Place(0, 0, 1),
                           "corner 4 lies at pixel (0, 0), so it is drawn as a triangle", "",
                           [](LevelDesc& l) { l.TextureExtents.Items[0].Corner(4) = Corner(1, 0, 255, 0); }));
    table.push_back(Broken("anim_extent_past_list", K::AnimExtentPastList, E, AnimPlace(1, 2),
                           "animation range 1, frame 2 names texture extent 8 (stored 7)", "",
                           [](LevelDesc& l) {
                               // Frame 2 holds stored 7, shown as extent 8, while only two extents
                               // exist.
                               l.TextureAnims[0].ExtentIndices = {0, 7};
                           }));
    table.push_back(Broken("anim_runs_backwards", K::AnimRunsBackwards, W, AnimPlace(1, 2),
                           "animation range 1 runs backwards: frame 2 (texture extent 1) follows frame 1", "",
                           [](LevelDesc& l) {
                               // Stored indices 1 then 0 make the range run backwards; a warning.
                               l.TextureAnims[0].ExtentIndices = {1, 0};
                           }));
    table.push_back(Broken("room_data_words", K::RoomDataWordsWrong, E, Place(1),
                           "the room's stored geometry size is 40 words, but its vertices, quads, triangles "
                           "and sprites take 31",
                           "1:", [](LevelDesc& l) { TheRoom(l).NumDataWords = 40; }));
    table.push_back(Broken("mesh_pointer_past_block", K::MeshPointerPastBlock, E, MeshPlace(2),
                           "mesh pointer 2 points at byte 48, past the end of the 48-byte mesh block", "",
                           [](LevelDesc& l) {
                               // Pointer 2 holds byte 48, exactly the end of the 48-byte block, so
                               // an offset equal to the block size already counts as past it.
                               l.MeshPointers.Items = {0, 48};
                           }));
    // A tile count below 0 reads no pages; a level that has no extents keeps that the one problem.
    CheckFixture tiles;
    tiles.Name = "tile_count_below_zero";
    tiles.Level.Version = 0x20;
    // Read as a signed 32-bit count, 0xFFFFFFFF is -1, as the expected message shows; Place and
    // Location stay at their defaults.
    tiles.Level.NumTiles = 0xFFFFFFFF;
    tiles.Kind = K::TileCountMismatch;
    tiles.Severity = E;
    tiles.Says = "the tile count says -1, but the level holds 0 bytes of tiles";
    table.push_back(tiles);
    return table;
}

} // namespace dov::test
