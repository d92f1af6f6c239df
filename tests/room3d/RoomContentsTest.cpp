// The texts of the 3D view that need no drawing: the status bar panels, the room contents tree, the
// caption of a node click and the water flag.
#include "TreeView.h"
#include "view3DRoombas.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dov::test {
namespace {

using namespace view3DRoombas;

// Each panel number follows its caption after one blank when it is not negative, while a minus
// sign takes that blank's place: 30720 reads "X: 30720" but -2048 reads "Ceiling:-2048".
TEST(RoomStatusTest, PanelsJoinCaptionsAndNumbersWithTheirBlanks) {
    Room room;
    room.x = 30720;
    room.y = 41984;
    room.floor = 0;
    room.ceiling = -2048;
    room.NumXSectors = 5;
    room.NumZSectors = 7;
    room.NumPortals = 2;
    room.AlternateRoom = -1;
    EXPECT_EQ(RoomStatusPanel1(room, 3).toStdString(), "Room 3  X: 30720  Y: 41984  Floor: 0  Ceiling:-2048");
    EXPECT_EQ(RoomStatusPanel2(room).toStdString(), "Sectors X: 5  Z: 7  Portals: 2  Alternate:-1");

    // Only X and the X sector count turn negative, so just those two fields lose their blank; the
    // room number 12 shows that two digits are printed whole.
    room.x = -5;
    room.NumXSectors = -3;
    EXPECT_EQ(RoomStatusPanel1(room, 12).toStdString(), "Room 12  X:-5  Y: 41984  Floor: 0  Ceiling:-2048");
    EXPECT_EQ(RoomStatusPanel2(room).toStdString(), "Sectors X:-3  Z: 7  Portals: 2  Alternate:-1");
}

// One tree item flattened: the key of its parent (empty at top level), its own key and its shown
// text; the defaulted equality lets EXPECT_EQ compare whole vectors.
struct Node {
    std::string parent;
    std::string key;
    std::string text;
    bool operator==(const Node&) const = default;
};

// Lets gtest print a differing node readably when the vectors compare unequal.
std::ostream& operator<<(std::ostream& out, const Node& node) {
    return out << "{" << node.parent << " | " << node.key << " | " << node.text << "}";
}

// Records the item before its children, so the list is a pre-order walk; each child gets this
// item's UserRole key as its parent, which is how the expected lists spell out the nesting.
void Walk(const QTreeWidgetItem* item, const std::string& parent, std::vector<Node>& out) {
    const std::string key = item->data(0, Qt::UserRole).toString().toStdString();
    out.push_back({parent, key, item->text(0).toStdString()});
    for (int i = 0; i < item->childCount(); ++i)
        Walk(item->child(i), key, out);
}

// Every node of the tree in display order, depth first.
std::vector<Node> Nodes(const TreeView& tree) {
    std::vector<Node> out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        Walk(tree.topLevelItem(i), "", out);
    return out;
}

// Only room 3 carries the given room; the other slots keep a default Room, and NumRooms 3 makes
// room 3 the highest the level has.
LevelData LevelWithRoom3(const Room& room) {
    LevelData level;
    level.NumRooms = 3;
    level.Rooms.resize(3);
    level.Rooms(3) = room;
    return level;
}

// Values mix signs and the 16-bit extremes 32767 and 65535, so the tree must print each field as
// its own signed or unsigned number; each count matches the items pushed.
Room ContentsRoom() {
    Room room;
    room.NumVertices = 2;
    room.Vertices.push_back({1, -2, 3, 4});
    room.Vertices.push_back({-100, 0, 32767, -5});
    room.NumRectangles = 1;
    room.Rectangles.push_back({0, 1, 1, 0, 7});
    room.NumTriangles = 1;
    room.Triangles.push_back({1, 0, 1, 65535});
    room.NumSprites = 1;
    room.Sprites.push_back({-1, 3});
    return room;
}

// Expects the lists in the order vertices, quads, triangles, sprites, with element and field keys
// numbered from 1 while the data is pushed from index 0.
TEST(RoomTreeTest, ListsEveryElementOfTheRoomWithItsFields) {
    TreeView tree;
    FillRoomTree(tree, LevelWithRoom3(ContentsRoom()), 3);
    const std::vector<Node> expected = {
        {"", "r", "Room  3"},
        {"r", "vertices", "Vertex List"},
        {"vertices", "vertchild 1", "vertices( 1)"},
        {"vertchild 1", "vertexX 1", "X = 1"},
        {"vertchild 1", "vertexY 1", "Y =-2"},
        {"vertchild 1", "vertexZ 1", "Z = 3"},
        {"vertchild 1", "lighting 1", "Lighting = 4"},
        {"vertices", "vertchild 2", "vertices( 2)"},
        {"vertchild 2", "vertexX 2", "X =-100"},
        {"vertchild 2", "vertexY 2", "Y = 0"},
        {"vertchild 2", "vertexZ 2", "Z = 32767"},
        {"vertchild 2", "lighting 2", "Lighting =-5"},
        {"r", "Face4", "Quad Polygon"},
        {"Face4", "rectchild 1", "Rectangle( 1)"},
        {"rectchild 1", "rvertex1 1", "Vertex 1 = 0"},
        {"rectchild 1", "rvertex2 1", "Vertex 2 = 1"},
        {"rectchild 1", "rvertex3 1", "Vertex 3 = 1"},
        {"rectchild 1", "rvertex4 1", "Vertex 4 = 0"},
        {"rectchild 1", "rTexture 1", "Texture = 7"},
        {"r", "Face3", "Tri Polygon"},
        {"Face3", "trichild 1", "Triangle( 1)"},
        {"trichild 1", "tvertex1 1", "Vertex 1 = 1"},
        {"trichild 1", "tvertex2 1", "Vertex 2 = 0"},
        {"trichild 1", "tvertex3 1", "Vertex 3 = 1"},
        {"trichild 1", "tTexture 1", "Texture = 65535"},
        {"r", "Sprite", "Sprite List"},
        {"Sprite", "spritechild 1", "Sprite( 1)"},
        {"spritechild 1", "svertex 1", "Vertex =-1"},
        {"spritechild 1", "sTexture 1", "Texture = 3"},
    };
    EXPECT_EQ(Nodes(tree), expected);
}

// The four list nodes appear even when every count is zero.
TEST(RoomTreeTest, AnEmptyRoomShowsItsFourListsWithoutChildren) {
    TreeView tree;
    FillRoomTree(tree, LevelWithRoom3(Room{}), 3);
    const std::vector<Node> expected = {{"", "r", "Room  3"},
                                        {"r", "vertices", "Vertex List"},
                                        {"r", "Face4", "Quad Polygon"},
                                        {"r", "Face3", "Tri Polygon"},
                                        {"r", "Sprite", "Sprite List"}};
    EXPECT_EQ(Nodes(tree), expected);
}

// Room 4 lies past NumRooms 3, and a default LevelData has no room 1, so neither call adds a node
// to the tree.
TEST(RoomTreeTest, ARoomTheLevelDoesNotHaveAddsNothing) {
    TreeView tree;
    FillRoomTree(tree, LevelWithRoom3(Room{}), 4);
    FillRoomTree(tree, LevelData{}, 1);
    EXPECT_EQ(tree.Count(), 0);
}

TEST(RoomTreeTest, ANodeClickGivesTheNumberOfItsElement) {
    Room room;
    // Twelve vertices give a two-digit element number, so the caption must take the whole number
    // after the key's blank, not one character.
    for (int i = 0; i < 12; ++i)
        room.Vertices.push_back({int16_t(i), 0, 0, 0});
    for (int i = 0; i < 5; ++i)
        room.Rectangles.push_back({});
    room.Sprites.push_back({});
    TreeView tree;
    FillRoomTree(tree, LevelWithRoom3(room), 3);

    struct Click {
        const char* key;
        std::optional<QString> caption;
    };
    const Click clicks[] = {
        {"vertchild 7", "7"},    {"vertexX 7", "7"},   {"lighting 7", "7"},
        {"vertchild 12", "12"},  {"rectchild 5", "5"}, {"rTexture 5", "5"},
        {"spritechild 1", "1"},  {"sTexture 1", "1"},  {"vertices", std::nullopt},
        {"Face3", std::nullopt}, {"r", std::nullopt},  {"nothing", std::nullopt},
    };
    // Field keys such as "vertexX 7" answer with their element's number, while list nodes, the
    // root and unknown keys answer with no caption; the key is streamed so a failing row names
    // itself.
    for (const Click& click : clicks)
        EXPECT_EQ(NodeCaption(tree, click.key), click.caption) << click.key;
}

TEST(RoomWaterTest, OnlyAFlagsValueOfOneIsWaterAndTheBoxSetsTheWholeValue) {
    LevelData level;
    level.NumRooms = 2;
    level.Rooms.resize(2);
    // Flags 3 has the water bit set among others, yet room 2 is not water: the test is for the
    // value 1 exactly, not a bit.
    level.Rooms(1).Flags = 1;
    level.Rooms(2).Flags = 3;
    EXPECT_TRUE(WaterFilled(level, 1));
    EXPECT_FALSE(WaterFilled(level, 2));
    // Room 3 lies past NumRooms 2 and reads as not water.
    EXPECT_FALSE(WaterFilled(level, 3));

    // The box replaces the whole value, whatever the other bits held.
    EXPECT_EQ(WaterFlags(true), 1);
    EXPECT_EQ(WaterFlags(false), 0);
}

} // namespace
} // namespace dov::test
