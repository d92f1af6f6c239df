// The tree of a room's contents: its vertices, quads, triangles and sprites with their fields, the
// caption a node click gives, and the room's water flag.
#include "NumberText.h"
#include "TreeView.h"
#include "view3DRoombas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dov::view3DRoombas {

namespace {

// Key of the room's root node; NodeCaption gives no caption for this node or for the list nodes
// directly under it.
const QString kRoot = "r";
// Keys of the four list nodes under the root, in the order FillRoomTree adds them; IsListKey
// matches keys against exactly these.
const std::array<QString, 4> kListKeys{"vertices", "Face4", "Face3", "Sprite"};

QString Num(double value) {
    return SignedBlankNumber(value);
}

// An attribute node: its key prefix and text, followed by the value.
struct Attribute {
    const char* key;
    const char* text;
    // An int holds each stored field, the uint16_t vertex numbers and textures included, without
    // loss.
    int value;
};

// The element node i under list, then one node per attribute.
template <std::size_t N>
void AddElement(TreeView& tree, const QString& list, const char* childKey, const char* childText, int i,
                const std::array<Attribute, N>& attributes) {
    // The element key is childKey followed by Num(i), e.g. "rectchild" + Num(3). The same suffix
    // on every attribute key keeps them unique across elements. PickedFace::TreeKey builds the
    // same "rectchild" and "trichild" keys, so the two must stay in step.
    const QString number = Num(i);
    const QString element = childKey + number;
    // NodeCaption finds the number in this text by searching for "( ", so it finds one only when
    // Num's text begins with a blank.
    tree.Add(list, element, childText + QString("(") + number + ")");
    for (const Attribute& attribute : attributes)
        tree.Add(element, attribute.key + number, attribute.text + Num(attribute.value));
}

void AddVertices(TreeView& tree, const Room& room) {
    tree.Add(kRoot, "vertices", "Vertex List");
    for (int i = 1; i <= room.Vertices.size(); ++i) {
        const RoomVertex& v = room.Vertices(i);
        // Vertices are listed by their 1-based index i.
        AddElement<4>(tree, "vertices", "vertchild", "vertices", i,
                      {{{"vertexX", "X =", v.x},
                        {"vertexY", "Y =", v.y},
                        {"vertexZ", "Z =", v.z},
                        {"lighting", "Lighting =", v.Lighting}}});
    }
}

void AddQuads(TreeView& tree, const Room& room) {
    tree.Add(kRoot, "Face4", "Quad Polygon");
    for (int i = 1; i <= room.Rectangles.size(); ++i) {
        const Face4& f = room.Rectangles(i);
        // Vertex fields show the stored numbers, one less than the vertex's place in the Vertex
        // List: Vertex 1 = 0 refers to vertchild 1, since lookups use number + 1.
        AddElement<5>(tree, "Face4", "rectchild", "Rectangle", i,
                      {{{"rvertex1", "Vertex 1 =", f.Vertex1},
                        {"rvertex2", "Vertex 2 =", f.Vertex2},
                        {"rvertex3", "Vertex 3 =", f.Vertex3},
                        {"rvertex4", "Vertex 4 =", f.Vertex4},
                        {"rTexture", "Texture =", f.Texture}}});
    }
}

void AddTriangles(TreeView& tree, const Room& room) {
    tree.Add(kRoot, "Face3", "Tri Polygon");
    for (int i = 1; i <= room.Triangles.size(); ++i) {
        const Face3& f = room.Triangles(i);
        AddElement<4>(tree, "Face3", "trichild", "Triangle", i,
                      {{{"tvertex1", "Vertex 1 =", f.Vertex1},
                        {"tvertex2", "Vertex 2 =", f.Vertex2},
                        {"tvertex3", "Vertex 3 =", f.Vertex3},
                        {"tTexture", "Texture =", f.Texture}}});
    }
}

void AddSprites(TreeView& tree, const Room& room) {
    tree.Add(kRoot, "Sprite", "Sprite List");
    for (int i = 1; i <= room.Sprites.size(); ++i) {
        const RoomSprite& s = room.Sprites(i);
        AddElement<2>(tree, "Sprite", "spritechild", "Sprite", i,
                      {{{"svertex", "Vertex =", s.Vertex}, {"sTexture", "Texture =", s.Texture}}});
    }
}

bool IsListKey(const QString& key) {
    return std::find(kListKeys.begin(), kListKeys.end(), key) != kListKeys.end();
}

} // namespace

// Nothing is added for a room the level lacks. The root is added with an empty parent key, and
// nothing is cleared first.
void FillRoomTree(TreeView& tree, const LevelData& level, int16_t r) {
    if (!level.Rooms.contains(r))
        return;
    const Room& room = level.Rooms(r);
    tree.Add(QString(), kRoot, "Room " + Num(r));
    AddVertices(tree, room);
    AddQuads(tree, room);
    AddTriangles(tree, room);
    AddSprites(tree, room);
}

// An element node gives its own number. An attribute node gives its parent element's number. For
// "Rectangle( 7)", open is 9 and close is 12, so mid(10, 2) takes " 7", which is read back,
// truncated and written as a plain number. Without a ')', the rest of the text is taken.
std::optional<QString> NodeCaption(const TreeView& tree, const QString& key) {
    const QString parent = tree.ParentKey(key);
    if (!tree.Exists(key) || key == kRoot || parent == kRoot || parent.isEmpty())
        return std::nullopt;
    const QString element = IsListKey(parent) ? key : parent;
    const QString text = tree.NodeText(element);
    const qsizetype open = text.indexOf("( ");
    if (open < 0)
        return std::nullopt;
    const qsizetype close = text.indexOf(')', open + 1);
    const QString number = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    return PlainNumber(std::trunc(Val(number)));
}

// Only Flags exactly 1 counts as water; any other value reads as not filled.
bool WaterFilled(const LevelData& level, int16_t r) {
    return level.Rooms.contains(r) && level.Rooms(r).Flags == 1;
}

// The Flags value that WaterFilled reads back: 1 when filled, 0 otherwise.
int16_t WaterFlags(bool filled) {
    return filled ? 1 : 0;
}

} // namespace dov::view3DRoombas
