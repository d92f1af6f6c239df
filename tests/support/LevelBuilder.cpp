/*
 * Turns a LevelDesc into level file bytes in file order, through an Encoder that writes
 * little-endian values and records each named field's offset and size, nested fields included.
 * Stored counts left unset in a description are worked out from its contents, while an explicit
 * value overrides them so fixtures can write broken files too. Build is the one encoding path
 * behind LevelBytes, ParseDesc and WriteLevelFile, and its field list lets ParseDesc and
 * SameBytesAsBuilt name the field at a failing offset. MinimalLevel and RichLevel supply ready
 * descriptions.
 */
#include "LevelBuilder.h"

#include "LevelFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace dov::test {

namespace {

// Little-endian writer that notes where each field starts and ends.
class Encoder {
  public:
    // Every wider Put ends here, one byte at a time.
    void Put(uint8_t v) { bytes_.push_back(v); }
    // Low byte first: 0x0102 goes out as 02 01.
    void Put(uint16_t v) {
        Put(static_cast<uint8_t>(v & 0xFF));
        Put(static_cast<uint8_t>(v >> 8));
    }
    // Signed values go out as their two's-complement bit pattern through the unsigned overloads,
    // so -1 becomes FF FF.
    void Put(int16_t v) { Put(static_cast<uint16_t>(v)); }
    // Low word first, so a 32-bit value is four bytes, least significant first.
    void Put(uint32_t v) {
        Put(static_cast<uint16_t>(v & 0xFFFF));
        Put(static_cast<uint16_t>(v >> 16));
    }
    void Put(int32_t v) { Put(static_cast<uint32_t>(v)); }
    void Put(const std::vector<uint8_t>& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // Raw byte records go out as they are, with no byte swapping.
    template <std::size_t N> void Put(const Opaque<N>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    void Put(const dov::Vertex& v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    // Three coordinates and a lighting word, matching the 8 bytes per vertex that numDataWords
    // counts.
    void Put(const RoomVertex& v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
        Put(v.Lighting);
    }
    // Four vertex numbers and a texture, matching the 10 bytes per quad that numDataWords and
    // FieldBytes count.
    void Put(const Face4& f) {
        Put(f.Vertex1);
        Put(f.Vertex2);
        Put(f.Vertex3);
        Put(f.Vertex4);
        Put(f.Texture);
    }
    void Put(const Face3& f) {
        Put(f.Vertex1);
        Put(f.Vertex2);
        Put(f.Vertex3);
        Put(f.Texture);
    }
    void Put(const RoomSprite& s) {
        Put(s.Vertex);
        Put(s.Texture);
    }
    // The value, then each triple in turn; how many triples there are is fixed by Portal's array.
    void Put(const Portal& p) {
        Put(p.Value);
        for (const dov::Vertex& v : p.Triples)
            Put(v);
    }
    void Put(const Record18A& r) {
        Put(r.Value1);
        Put(r.Value2);
        Put(r.Value3);
        Put(r.Value4);
        Put(r.Value5);
        Put(r.Value6);
    }
    void Put(const Record18B& r) {
        Put(r.Value1);
        Put(r.Value2);
        Put(r.Value3);
        Put(r.Value4);
        Put(r.Value5);
    }
    void Put(const Record18C& r) {
        Put(r.Value1);
        Put(r.Value2);
        Put(r.Value3);
        Put(r.Value4);
        Put(r.Value5);
        Put(r.Value6);
    }
    void Put(const Record22& r) {
        Put(r.Value1);
        Put(r.Value2);
        Put(r.Value3);
        Put(r.Value4);
        Put(r.Value5);
        Put(r.Value6);
        Put(r.Value7);
        Put(r.Value8);
    }
    // Attribute and tile, then for each corner its x marker, x pixel, y marker and y pixel in that
    // order.
    void Put(const TextureExtent& e) {
        Put(e.Attribute);
        Put(e.Tile);
        for (const ExtentCorner& c : e.Corners) {
            Put(c.XMarker);
            Put(c.XPixel);
            Put(c.YMarker);
            Put(c.YPixel);
        }
    }
    void Put(const PaletteEntry& p) {
        Put(p.r);
        Put(p.g);
        Put(p.b);
    }
    template <typename T> void PutAll(const std::vector<T>& items) {
        for (const T& item : items)
            Put(item);
    }

    // A field whose contents write() puts down.
    template <typename F> void Field(const std::string& name, bool topLevel, F&& write) {
        // The index is kept rather than a reference, since write() may add nested fields and
        // push_back can move the vector's storage; the entry goes in before write() so an
        // enclosing field always precedes the fields inside it.
        const std::size_t index = fields_.size();
        fields_.push_back({name, bytes_.size(), 0, topLevel});
        write();
        // The size is only known once write() is done: everything appended since the offset,
        // nested fields included.
        fields_[index].Size = bytes_.size() - fields_[index].Offset;
    }
    template <typename T> void Value(const std::string& name, bool topLevel, const T& value) {
        Field(name, topLevel, [&] { Put(value); });
    }
    // A count and the list after it, named "Num<name>" and "<name>" under prefix.
    template <typename T, typename CountT>
    void List(const std::string& prefix, const std::string& name, const Counted<T, CountT>& list) {
        // Only lists with no prefix, those directly in the file, are marked top-level; lists
        // inside a room or mesh are not.
        const bool top = prefix.empty();
        Value(prefix + "Num" + name, top, list.count());
        Field(prefix + name, top, [&] { PutAll(list.Items); });
    }

    std::size_t Size() const { return bytes_.size(); }
    // Moves the bytes and fields out, so the Encoder is spent after this; endOfLongList1 is passed
    // through for UpToLongList1.
    BuiltLevel Finish(std::size_t endOfLongList1) {
        return BuiltLevel{std::move(bytes_), std::move(fields_), endOfLongList1};
    }

  private:
    std::vector<uint8_t> bytes_;
    std::vector<dov::test::Field> fields_;
};

// Writes one room's fields under the prefix "Room<number>." in file order; Build numbers rooms
// from 1.
void PutRoom(Encoder& out, const RoomDesc& room, int number) {
    const std::string p = "Room" + std::to_string(number) + ".";
    out.Value(p + "x", false, room.x);
    out.Value(p + "y", false, room.y);
    out.Value(p + "floor", false, room.floor);
    out.Value(p + "ceiling", false, room.ceiling);
    // Taken from numDataWords(), so a description can store a wrong value on purpose.
    out.Value(p + "NumDataWords", false, room.numDataWords());
    out.List(p, "Vertices", room.Vertices);
    out.List(p, "Rectangles", room.Rectangles);
    out.List(p, "Triangles", room.Triangles);
    out.List(p, "Sprites", room.Sprites);
    out.List(p, "Portals", room.Portals);
    out.Value(p + "NumZSectors", false, room.NumZSectors);
    out.Value(p + "NumXSectors", false, room.NumXSectors);
    // Sectors have no count of their own; NumZSectors and NumXSectors before them say how many
    // there are.
    out.Field(p + "Sectors", false, [&] { out.PutAll(room.Sectors); });
    out.Value(p + "RoomValue1", false, room.RoomValue1);
    out.List(p, "RoomRecords1", room.RoomRecords1);
    out.List(p, "RoomRecords2", room.RoomRecords2);
    out.Value(p + "AlternateRoom", false, room.AlternateRoom);
    out.Value(p + "Flags", false, room.Flags);
}

void PutMesh(Encoder& out, const MeshDesc& mesh, int number) {
    const std::string p = "Mesh" + std::to_string(number) + ".";
    out.Value(p + "HeadTriple", false, mesh.HeadTriple);
    out.Value(p + "HeadValue", false, mesh.HeadValue);
    out.List(p, "Vertices", mesh.Vertices);
    out.Value(p + "NumVectors", false, mesh.numVectors());
    out.Field(p + "Vectors", false, [&] { out.PutAll(mesh.Vectors); });
    out.Field(p + "Values", false, [&] { out.PutAll(mesh.Values); });
    out.List(p, "Rects1", mesh.Rects1);
    out.List(p, "Tris1", mesh.Tris1);
    out.List(p, "Rects2", mesh.Rects2);
    out.List(p, "Tris2", mesh.Tris2);
    // The pad word is written only when the mesh says it has one, after all its face lists.
    if (mesh.HasPadWord())
        out.Value(p + "PadWord", false, mesh.PadWord);
}

void PutAnimBlock(Encoder& out, const LevelDesc& desc) {
    out.Value("NumTextureAnims", false, desc.numTextureAnims());
    int number = 0;
    for (const AnimRange& range : desc.TextureAnims) {
        const std::string p = "TextureAnim" + std::to_string(++number) + ".";
        out.Value(p + "LastIndex", false, range.lastIndex());
        out.Field(p + "ExtentIndices", false, [&] { out.PutAll(range.ExtentIndices); });
    }
}

} // namespace

// An explicit value wins; otherwise the result is the count of normal vectors, or, when there are
// none, the count of shade values made negative. ShadesMesh's two values give -2, and a mesh with
// neither gives 0.
int16_t MeshDesc::numVectors() const {
    if (NumVectors)
        return *NumVectors;
    if (!Vectors.empty())
        return static_cast<int16_t>(Vectors.size());
    return static_cast<int16_t>(-static_cast<int>(Values.size()));
}

// 6 for the head triple, 4 for the head value, a 2-byte count before each list except the values,
// and 6, 6, 2, 10 or 8 bytes per vertex, vector, value, quad and triangle. NormalsMesh:
// 6+4+2+12+2+12+2+10+2+8+2+2 = 64. The pad word is not included.
std::size_t MeshDesc::FieldBytes() const {
    return 6 + 4 + 2 + Vertices.Items.size() * 6 + 2 + Vectors.size() * 6 + Values.size() * 2 + 2 +
           Rects1.Items.size() * 10 + 2 + Tris1.Items.size() * 8 + 2 + Rects2.Items.size() * 10 + 2 +
           Tris2.Items.size() * 8;
}

// Counts the room's geometry only: four 2-byte counts plus 8 bytes per vertex, 10 per quad, 8 per
// triangle and 4 per sprite, halved into words; portals, sectors and records are left out.
uint32_t RoomDesc::numDataWords() const {
    if (NumDataWords)
        return *NumDataWords;
    const std::size_t bytes = 2 + Vertices.Items.size() * 8 + 2 + Rectangles.Items.size() * 10 + 2 +
                              Triangles.Items.size() * 8 + 2 + Sprites.Items.size() * 4;
    return static_cast<uint32_t>(bytes / 2);
}

// Replaces any earlier sectors with z times x new ones, sector i patterned from seed + i; a
// product of zero or less leaves the list empty.
void RoomDesc::SetSectorGrid(int16_t z, int16_t x, int seed) {
    NumZSectors = z;
    NumXSectors = x;
    Sectors.clear();
    const int product = z * x;
    for (int i = 0; i < product; ++i)
        Sectors.push_back(Pattern<8>(seed + i));
}

uint16_t AnimRange::lastIndex() const {
    // Without an override it is the last valid index, one less than the number of indices: three
    // indices give 2. An empty list gives 0xFFFF after the narrowing.
    return LastIndex ? *LastIndex : static_cast<uint16_t>(ExtentIndices.size() - 1);
}

uint32_t LevelDesc::numTiles() const {
    // Defaults to the pages the tile bytes hold; an override lets a fixture store a count that
    // does not match them.
    return NumTiles ? *NumTiles : static_cast<uint32_t>(PageCount());
}

// Sums the Bytes() of each mesh and the block tail and halves the total, so without an override
// the word count matches what the MeshBlock field holds.
uint32_t LevelDesc::numMeshDataWords() const {
    if (NumMeshDataWords)
        return *NumMeshDataWords;
    std::size_t bytes = MeshBlockTail.size();
    for (const MeshDesc& mesh : Meshes)
        bytes += mesh.Bytes();
    return static_cast<uint32_t>(bytes / 2);
}

// One word for the range count, then per range one word for the last index plus one per extent
// index; RichLevel's ranges of three and two give 1 + 4 + 3 = 8. With no ranges and no explicit
// range count the block is 0 words.
uint32_t LevelDesc::numAnimTextureWords() const {
    if (NumAnimTextureWords)
        return *NumAnimTextureWords;
    if (TextureAnims.empty() && !NumTextureAnims)
        return 0;
    std::size_t words = 1;
    for (const AnimRange& range : TextureAnims)
        words += 1 + range.ExtentIndices.size();
    return static_cast<uint32_t>(words);
}

int16_t LevelDesc::numTextureAnims() const {
    return NumTextureAnims ? *NumTextureAnims : static_cast<int16_t>(TextureAnims.size());
}

// Pixels go row by row, x varying fastest, for kTileSize rows; the result is PageCount() after the
// tile is added.
int LevelDesc::AddTile(const std::function<uint8_t(int x, int y)>& pixel) {
    Tiles.reserve(Tiles.size() + kTileBytes);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            Tiles.push_back(pixel(x, y));
    return PageCount();
}

int LevelDesc::AddPatternTile(int seed) {
    return AddTile([seed](int x, int y) { return PatternPixel(seed, x, y); });
}

// Pages are numbered from 1: the byte is at (page - 1) * kTileBytes + y * kTileSize + x, and at()
// throws past the end of the tile bytes.
uint8_t LevelDesc::TilePixel(int page, int x, int y) const {
    return Tiles.at(static_cast<std::size_t>(page - 1) * kTileBytes +
                    static_cast<std::size_t>(y) * kTileSize + static_cast<std::size_t>(x));
}

void LevelDesc::SetTilePixel(int page, int x, int y, uint8_t value) {
    Tiles.at(static_cast<std::size_t>(page - 1) * kTileBytes + static_cast<std::size_t>(y) * kTileSize +
             static_cast<std::size_t>(x)) = value;
}

// Entries are numbered 1 to 256 here and stored at i - 1; at() throws outside that range.
void LevelDesc::SetPaletteEntry(int i, uint8_t r, uint8_t g, uint8_t b) {
    Palette.at(static_cast<std::size_t>(i - 1)) = PaletteEntry{r, g, b};
}

void LevelDesc::SetDistinctPalette() {
    // Red holds the low six bits of the entry number and green the high six, so no two entries match.
    for (int i = 1; i <= 256; ++i) {
        // Blue is (n * 5 + 3) & 63, so entry 1 (n = 0) is (0, 0, 3) and entry 256 (n = 255) is
        // (63, 63, 62).
        const int n = i - 1;
        SetPaletteEntry(i, static_cast<uint8_t>(n & 63), static_cast<uint8_t>(n >> 2),
                        static_cast<uint8_t>((n * 5 + 3) & 63));
    }
}

void LevelDesc::AddAnimRange(std::vector<uint16_t> extentIndices) {
    // The last index is left unset, so lastIndex() works it out from the indices.
    TextureAnims.push_back(AnimRange{std::nullopt, std::move(extentIndices)});
}

// Each mesh's offset is the sum of the Bytes() of the meshes before it, so the first is always 0;
// a MeshPointers list refers to these values.
std::vector<uint32_t> LevelDesc::MeshOffsets() const {
    std::vector<uint32_t> offsets;
    uint32_t offset = 0;
    for (const MeshDesc& mesh : Meshes) {
        offsets.push_back(offset);
        offset += static_cast<uint32_t>(mesh.Bytes());
    }
    return offsets;
}

uint8_t PatternPixel(int seed, int x, int y) {
    // The sum wraps into a byte: seed 3 at (63, 63) gives 63 + 189 + 303 = 555, stored as 43.
    return static_cast<uint8_t>(x + 3 * y + 101 * seed);
}

ExtentCorner Corner(uint8_t xMarker, uint8_t xPixel, uint8_t yMarker, uint8_t yPixel) {
    return ExtentCorner{xMarker, xPixel, yMarker, yPixel};
}

TextureExtent Extent(uint16_t tile, const std::array<ExtentCorner, 4>& corners, uint16_t attribute) {
    TextureExtent extent;
    extent.Attribute = attribute;
    extent.Tile = tile;
    extent.Corners = corners;
    return extent;
}

TextureExtent RectExtent(uint16_t tile, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom,
                         uint16_t attribute) {
    // Corners run top left, top right, bottom right, bottom left; x marker 1 goes with the left
    // edge and 255 with the right, y marker 1 with the top and 255 with the bottom.
    return Extent(tile,
                  {Corner(1, left, 1, top), Corner(255, right, 1, top), Corner(255, right, 255, bottom),
                   Corner(1, left, 255, bottom)},
                  attribute);
}

TextureExtent TriExtent(uint16_t tile, const ExtentCorner& c1, const ExtentCorner& c2, const ExtentCorner& c3,
                        uint16_t attribute) {
    // The fourth corner is all zeros.
    return Extent(tile, {c1, c2, c3, ExtentCorner{}}, attribute);
}

// Writes every field in file order; each List writes its count and then its items, and top-level
// fields are those directly in the file.
BuiltLevel Build(const LevelDesc& desc) {
    Encoder out;
    out.Value("Version", true, desc.Version);
    out.Value("NumTiles", true, desc.numTiles());
    // The tile bytes go out raw and may disagree with the NumTiles before them when an override is
    // set.
    out.Field("Tiles", true, [&] { out.Put(desc.Tiles); });
    out.Value("TilesTrailer", true, desc.TilesTrailer);
    out.Value("NumRooms", true, desc.Rooms.count());
    out.Field("Rooms", true, [&] {
        int number = 0;
        for (const RoomDesc& room : desc.Rooms.Items) {
            ++number;
            // Each room is a field of its own that holds its named sub-fields, so FieldAt can name
            // either.
            out.Field("Room" + std::to_string(number), false, [&] { PutRoom(out, room, number); });
        }
    });
    out.List("", "WordList1", desc.WordList1);
    out.Value("NumMeshDataWords", true, desc.numMeshDataWords());
    out.Field("MeshBlock", true, [&] {
        int number = 0;
        for (const MeshDesc& mesh : desc.Meshes) {
            ++number;
            out.Field("Mesh" + std::to_string(number), false, [&] { PutMesh(out, mesh, number); });
        }
        // The tail bytes after the last mesh are part of the block, as numMeshDataWords counts
        // them.
        out.Field("MeshBlockTail", false, [&] { out.Put(desc.MeshBlockTail); });
    });
    out.List("", "MeshPointers", desc.MeshPointers);
    out.List("", "RecordList1", desc.RecordList1);
    out.List("", "RecordList2", desc.RecordList2);
    out.List("", "RecordList3", desc.RecordList3);
    out.List("", "WordList2", desc.WordList2);
    out.List("", "RecordList4", desc.RecordList4);
    out.List("", "WordList3", desc.WordList3);
    out.List("", "RecordList5", desc.RecordList5);
    out.List("", "RecordList6", desc.RecordList6);
    out.List("", "TextureExtents", desc.TextureExtents);
    out.List("", "SpriteTextures", desc.SpriteTextures);
    out.List("", "RecordList7", desc.RecordList7);
    out.List("", "RecordList8", desc.RecordList8);
    out.List("", "RecordList9", desc.RecordList9);
    out.List("", "RecordList10", desc.RecordList10);
    out.List("", "WordList4", desc.WordList4);
    out.Field("RecordList11", true, [&] {
        // RecordList11 has no count of its own: its items are written only when RecordList10's
        // count, read as signed, is above zero; otherwise the field is recorded with size 0.
        if (static_cast<int32_t>(desc.RecordList10.count()) > 0)
            out.PutAll(desc.RecordList11);
    });
    out.Value("NumAnimTextureWords", true, desc.numAnimTextureWords());
    out.Field("AnimTextureBlock", true, [&] {
        // The anim block is written only when HasAnimBlock() allows, while NumAnimTextureWords
        // before it is written either way.
        if (desc.HasAnimBlock())
            PutAnimBlock(out, desc);
    });
    out.List("", "RecordList12", desc.RecordList12);
    out.Field("ByteBlock1", true, [&] { out.Put(desc.ByteBlock1); });
    out.Field("Palette", true, [&] {
        for (const PaletteEntry& entry : desc.Palette)
            out.Put(entry);
    });
    out.List("", "RecordList13", desc.RecordList13);
    out.List("", "ByteList1", desc.ByteList1);
    out.Field("WordBlock1", true, [&] {
        for (int16_t word : desc.WordBlock1)
            out.Put(word);
    });
    out.List("", "RecordList14", desc.RecordList14);
    out.List("", "ByteList2", desc.ByteList2);
    out.List("", "LongList1", desc.LongList1);
    // Taken before the trailer, so UpToLongList1 yields the file without it.
    const std::size_t endOfLongList1 = out.Size();
    out.Field("Trailer", true, [&] { out.Put(desc.Trailer); });
    return out.Finish(endOfLongList1);
}

// Only the bytes; the field list is dropped.
std::vector<uint8_t> LevelBytes(const LevelDesc& desc) {
    return Build(desc).Bytes;
}

LevelData ParseDesc(const LevelDesc& desc) {
    const BuiltLevel built = Build(desc);
    LevelData level;
    const std::optional<LevelError> error = ParseLevel(built.Bytes.data(), built.Bytes.size(), level);
    // The message after << is only evaluated when the expectation fails, so error is dereferenced
    // only when it holds a value; it names the field that contains the failing offset.
    EXPECT_FALSE(error) << "offset " << error->offset << " (field " << built.FieldAt(error->offset)
                        << "): " << error->message;
    return level;
}

std::vector<uint8_t> BuiltLevel::UpToLongList1() const {
    // Everything before the Trailer field.
    return std::vector<uint8_t>(Bytes.begin(), Bytes.begin() + static_cast<std::ptrdiff_t>(EndOfLongList1));
}

// Returns the first field with that name and throws std::invalid_argument when none has it.
const Field& BuiltLevel::field(const std::string& name) const {
    const auto found =
        std::find_if(Fields.begin(), Fields.end(), [&](const Field& f) { return f.Name == name; });
    if (found == Fields.end())
        throw std::invalid_argument("no field " + name + " in the built level");
    return *found;
}

// Only the fields written directly at file level, in file order; nested room, mesh and anim fields
// are left out.
std::vector<Field> BuiltLevel::TopLevelFields() const {
    std::vector<Field> top;
    std::copy_if(Fields.begin(), Fields.end(), std::back_inserter(top),
                 [](const Field& f) { return f.TopLevel; });
    return top;
}

std::string BuiltLevel::FieldAt(std::size_t offset) const {
    // Fields are in file order and an enclosing field comes before the fields inside it, so the last
    // field that holds the offset is the innermost one.
    std::string name = "end";
    // An offset past every field keeps the name "end", as happens for a file longer than the
    // build.
    for (const Field& f : Fields)
        if (offset >= f.Offset && offset < f.Offset + f.Size)
            name = f.Name;
    return name;
}

LevelDesc MinimalLevel() {
    LevelDesc level;
    // Version 1 and a single tile of zero pixels, with every list left empty.
    level.Version = 1;
    level.AddTile([](int, int) { return uint8_t{0}; });
    return level;
}

namespace {

RoomVertex RV(int16_t x, int16_t y, int16_t z, int16_t lighting) {
    return RoomVertex{x, y, z, lighting};
}

Portal MakePortal(int seed) {
    Portal portal;
    portal.Value = static_cast<int16_t>(seed);
    for (std::size_t i = 0; i < portal.Triples.size(); ++i) {
        // Triple i of seed s is (b, b + 1, -b) with b = s * 100 + i * 3, so seed 2 starts at (200,
        // 201, -200).
        const auto base = static_cast<int16_t>(seed * 100 + static_cast<int>(i) * 3);
        portal.Triples[i] = dov::Vertex{base, static_cast<int16_t>(base + 1), static_cast<int16_t>(-base)};
    }
    return portal;
}

// A walled room: four floor corners, one quad and two triangles, a sprite, a portal and records.
RoomDesc FirstRoom() {
    RoomDesc room;
    room.x = 1024;
    room.y = -2048;
    room.floor = 512;
    room.ceiling = -1536;
    room.Vertices.Items = {RV(0, 0, 0, 100), RV(1024, 0, 0, 200), RV(1024, 0, 1024, 300), RV(0, 0, 1024, 400),
                           RV(512, -768, 512, 8000)};
    room.Rectangles.Items = {Face4{0, 1, 2, 3, 0}};
    room.Triangles.Items = {Face3{0, 1, 4, 1}, Face3{2, 3, 4, 2}};
    room.Sprites.Items = {RoomSprite{4, 1}};
    room.Portals.Items = {MakePortal(1)};
    // Two by three sectors: six patterned records from seed 10.
    room.SetSectorGrid(2, 3, 10);
    room.RoomValue1 = -7;
    room.RoomRecords1.Items = {Record18B{-1, 2, -3, 0xBEEF, 0xDEADBEEF}, Record18B{10, 20, 30, 40, 50}};
    room.RoomRecords2.Items = {Record18C{-100, 200, -300, 1, 2, 0xFFFF}};
    room.AlternateRoom = -1;
    room.Flags = 1;
    return room;
}

// A second room with its own numbers and two portals.
RoomDesc SecondRoom() {
    RoomDesc room;
    room.x = -4096;
    room.y = 8192;
    room.floor = 0;
    room.ceiling = -3072;
    room.Vertices.Items = {RV(-5, 6, -7, 1), RV(8, -9, 10, 2), RV(11, 12, -13, 3)};
    room.Triangles.Items = {Face3{2, 1, 0, 4}};
    // The first quad names vertex 0 twice and the second names vertex 2 twice.
    room.Rectangles.Items = {Face4{0, 1, 2, 0, 3}, Face4{2, 2, 1, 0, 2}};
    room.Sprites.Items = {RoomSprite{0, 0}, RoomSprite{2, 1}};
    room.Portals.Items = {MakePortal(2), MakePortal(3)};
    room.SetSectorGrid(1, 4, 40);
    room.RoomValue1 = 99;
    room.RoomRecords2.Items = {Record18C{1, 2, 3, 4, 5, 6}, Record18C{-1, -2, -3, 7, 8, 9}};
    room.AlternateRoom = 2;
    room.Flags = 0x40;
    return room;
}

// A room with no geometry at all, only a one-sector grid.
RoomDesc EmptyRoom() {
    RoomDesc room;
    room.x = 7;
    room.y = 8;
    room.floor = 9;
    room.ceiling = 10;
    room.SetSectorGrid(1, 1, 90);
    room.AlternateRoom = -1;
    return room;
}

// Mesh with vertices and normals: 64 bytes, no pad word.
MeshDesc NormalsMesh() {
    MeshDesc mesh;
    mesh.HeadTriple = dov::Vertex{1, -2, 3};
    mesh.HeadValue = 0x01020304;
    mesh.Vertices.Items = {dov::Vertex{10, 20, 30}, dov::Vertex{-10, -20, -30}};
    // Two vectors make numVectors() 2, so vectors rather than shade values follow the vertices.
    mesh.Vectors = {dov::Vertex{0, 16384, 0}, dov::Vertex{16384, 0, 0}};
    mesh.Rects1.Items = {Face4{0, 1, 1, 0, 3}};
    mesh.Tris1.Items = {Face3{1, 0, 1, 2}};
    return mesh;
}

// Mesh with shades and coloured faces: 50 bytes of fields, then a pad word.
MeshDesc ShadesMesh() {
    MeshDesc mesh;
    mesh.HeadTriple = dov::Vertex{-4, 5, -6};
    mesh.HeadValue = -77;
    mesh.Vertices.Items = {dov::Vertex{100, 200, 300}};
    // No vectors and two shade values make numVectors() -2.
    mesh.Values = {4000, -4000};
    mesh.Rects2.Items = {Face4{0, 0, 0, 0, 0x12}};
    mesh.Tris2.Items = {Face3{0, 0, 0, 0x34}};
    mesh.PadWord = 0xA5A5;
    return mesh;
}

// Mesh with neither normals nor shades: 60 bytes, no pad word.
MeshDesc PlainMesh() {
    MeshDesc mesh;
    mesh.HeadTriple = dov::Vertex{7, 8, 9};
    mesh.HeadValue = 1 << 20;
    mesh.Vertices.Items = {dov::Vertex{1, 1, 1}, dov::Vertex{2, 2, 2}, dov::Vertex{3, 3, 3}};
    mesh.Rects1.Items = {Face4{0, 1, 2, 0, 1}, Face4{2, 1, 0, 2, 0}};
    return mesh;
}

} // namespace

// Fills every list of the format with distinct values: three tiles, three rooms, three meshes
// behind four pointers, five extents, two anim ranges and full byte, word and palette blocks.
LevelDesc RichLevel() {
    LevelDesc level;
    level.Version = 0x20;
    for (int seed = 1; seed <= 3; ++seed)
        level.AddPatternTile(seed);
    level.TilesTrailer = 0xCAFEF00D;
    level.Rooms.Items = {FirstRoom(), SecondRoom(), EmptyRoom()};
    level.WordList1.Items = {0x1111, 0x2222, 0xFFFF};

    // Four pointer slots: meshes for slots 1, 2 and 4; slot 3 holds 0 and has no mesh of its own.
    level.Meshes = {NormalsMesh(), ShadesMesh(), PlainMesh()};
    const std::vector<uint32_t> offsets = level.MeshOffsets();
    // The third slot's 0 is the same offset as the first mesh's.
    level.MeshPointers.Items = {offsets[0], offsets[1], 0, offsets[2]};

    level.RecordList1.Items = {Pattern<32>(1), Pattern<32>(2)};
    level.RecordList2.Items = {Pattern<6>(3), Pattern<6>(4), Pattern<6>(5)};
    level.RecordList3.Items = {Pattern<8>(6)};
    level.WordList2.Items = {-1, 2, -32768, 32767};
    level.RecordList4.Items = {Pattern<4>(7), Pattern<4>(8)};
    level.WordList3.Items = {0xFFFE, 3};
    level.RecordList5.Items = {Record18A{0xFFFFFFFF, 1, 2, 3, 4, 5}, Record18A{6, 7, 8, 9, 10, 0x8000}};
    level.RecordList6.Items = {Pattern<32>(9)};
    // Rectangles on tiles 0, 1 and 2, a triangle, and a fifth extent whose corners start at the
    // top right instead of the top left; the fourth takes RectExtent's default attribute.
    level.TextureExtents.Items = {
        RectExtent(0, 0, 0, 63, 63, 0x0001),
        RectExtent(1, 64, 128, 127, 191, 0x0002),
        TriExtent(2, Corner(1, 10, 1, 20), Corner(255, 200, 1, 20), Corner(1, 10, 255, 220), 0x8000),
        RectExtent(2, 128, 0, 255, 255),
        Extent(1,
               {Corner(255, 31, 1, 0), Corner(255, 31, 255, 15), Corner(1, 0, 255, 15), Corner(1, 0, 1, 0)},
               0x0101),
    };
    level.SpriteTextures.Items = {Pattern<16>(10), Pattern<16>(11)};
    level.RecordList7.Items = {Pattern<8>(12)};
    level.RecordList8.Items = {Pattern<16>(13), Pattern<16>(14)};
    level.RecordList9.Items = {Pattern<16>(15)};
    level.RecordList10.Items = {Pattern<20>(16), Pattern<20>(17)};
    level.WordList4.Items = {0x4444, 0x5555, 0x6666};
    // These are written only because RecordList10 has a positive count.
    level.RecordList11 = {Pattern<12>(18), Pattern<12>(19)};
    // Two ranges, 0 to 2 and 3 to 4, over the five extents.
    level.AddAnimRange({0, 1, 2});
    level.AddAnimRange({3, 4});
    level.RecordList12.Items = {Record22{-1, 2, -3, 4, -5, 6, -7, 8},
                                Record22{9, 10, 11, 12, 13, 14, 15, 16}};
    for (std::size_t i = 0; i < level.ByteBlock1.size(); ++i)
        level.ByteBlock1[i] = static_cast<uint8_t>(i * 13 + i / 256);
    level.SetDistinctPalette();
    level.RecordList13.Items = {Pattern<16>(20), Pattern<16>(21)};
    level.ByteList1.Items = {1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < level.WordBlock1.size(); ++i)
        level.WordBlock1[i] = static_cast<int16_t>(1000 - static_cast<int>(i) * 9);
    level.RecordList14.Items = {Pattern<8>(22), Pattern<8>(23), Pattern<8>(24)};
    level.ByteList2.Items = {0x80, 0x7F, 0x00, 0xFF, 0x10, 0x20, 0x30};
    level.LongList1.Items = {0xDEADBEEF, 0, 0x7FFFFFFF};
    return level;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::vector<uint8_t>& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // Failures are reported without stopping the test, and the path is returned either way.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot create " << path.toStdString();
        return path;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QString WriteLevelFile(const QTemporaryDir& dir, const QString& name, const LevelDesc& desc) {
    return WriteFile(dir, name, LevelBytes(desc));
}

std::vector<uint8_t> ReadFileBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty vector, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

testing::AssertionResult SameBytesAsBuilt(const std::vector<uint8_t>& actual, const BuiltLevel& expected) {
    const std::size_t size = expected.Bytes.size();
    const std::size_t common = std::min(actual.size(), size);
    // The first differing byte and the field holding it are reported before any difference in
    // size.
    for (std::size_t i = 0; i < common; ++i) {
        if (actual[i] != expected.Bytes[i]) {
            char values[64];
            std::snprintf(values, sizeof values, "0x%02X where 0x%02X was expected", actual[i],
                          expected.Bytes[i]);
            return testing::AssertionFailure() << "first difference at offset " << i << " (field "
                                               << expected.FieldAt(i) << "): " << values;
        }
    }
    if (actual.size() != size)
        return testing::AssertionFailure()
               << actual.size() << " bytes where " << size << " were expected; the shorter ends in field "
               << expected.FieldAt(common);
    return testing::AssertionSuccess();
}

bool LoadLevelInto(LevelData& level, const QString& path) {
    // Reads into a fresh LevelData so that level stays unchanged when the read fails; a
    // ReadLevelFile result that tests true is taken as failure.
    LevelData fresh;
    if (ReadLevelFile(path, fresh))
        return false;
    level = std::move(fresh);
    return true;
}

} // namespace dov::test
