/*
 * Turns each planned room into level room data. BuildRooms makes one RoomMaker per planned room.
 * Its constructor puts the room's origin at the middle of its box, fixes the floor and ceiling
 * heights, and gathers every door touching the room as seen from that room. Make then lays floors,
 * ceilings, the stair or pool, walls, decals and sprites through a RoomBuilder and calls its
 * Finish; after that it writes portals, the sector grid and the light and object records straight
 * into the Room. Coordinates inside a room are relative to its origin, and heights grow more
 * negative upward. Each room draws from its own random stream in a fixed order, so adding or
 * removing a draw shifts every later draw in that room.
 */
#include "DemoRooms.h"

#include "DemoGeometry.h"
#include "DemoRandom.h"

#include <array>
#include <set>
#include <tuple>

namespace dov::demo {

namespace {

// Floor cells, treads and basin edges are laid on this half-sector step, so every relative box
// side, which is a multiple of 512, falls on a cell edge.
constexpr int kHalf = kSector / 2; // floor cells are half a sector square
constexpr int kDoorHeight = 1536;  // a doorway's opening above its storey's floor
constexpr int kStep = 256;         // rise of one stair step
constexpr int kDecalOffset = 16;   // plates and pictures stand this far in front of their wall
constexpr int kPoolDepth = 256;    // water surface below the floor around it
constexpr int kPoolMargin = 2;     // sectors of floor between the pool and the walls

// The materials, trims and name plate of one kind of room; the plate is also the one shown above
// doorways leading into such a room.
struct Style {
    WallMaterial wall;
    Trim skirting, frieze;
    FloorMaterial floor;
    CeilingMaterial ceiling;
    Plate name;
};

// Office returns the same style as the fall-through after the switch.
Style StyleOf(RoomKind kind) {
    switch (kind) {
    case RoomKind::Hall:
        return {WallMaterial::Stone,   Trim::StoneSkirting,     Trim::TerracottaFrieze,
                FloorMaterial::Marble, CeilingMaterial::Coffer, Plate::Hall};
    case RoomKind::Corridor:
        return {WallMaterial::Brick,  Trim::StoneSkirting,       Trim::TerracottaFrieze,
                FloorMaterial::Flags, CeilingMaterial::Concrete, Plate::Corridor};
    case RoomKind::Pool:
        return {WallMaterial::Tiles,    Trim::StoneSkirting,     Trim::MetalFrieze,
                FloorMaterial::Ceramic, CeilingMaterial::Coffer, Plate::Pool};
    case RoomKind::Stairwell:
        return {WallMaterial::Stone,  Trim::StoneSkirting,       Trim::TerracottaFrieze,
                FloorMaterial::Flags, CeilingMaterial::Concrete, Plate::Stairs};
    case RoomKind::Library:
        return {WallMaterial::WoodPanel, Trim::WoodSkirting,     Trim::TerracottaFrieze,
                FloorMaterial::Planks,   CeilingMaterial::Beams, Plate::Library};
    case RoomKind::Gallery:
        return {WallMaterial::Plaster,  Trim::WoodSkirting,      Trim::TerracottaFrieze,
                FloorMaterial::Ceramic, CeilingMaterial::Coffer, Plate::Gallery};
    case RoomKind::Workshop:
        return {WallMaterial::Metal,  Trim::StoneSkirting,         Trim::MetalFrieze,
                FloorMaterial::Grate, CeilingMaterial::Corrugated, Plate::Workshop};
    case RoomKind::Store:
        return {WallMaterial::Brick,  Trim::StoneSkirting,    Trim::MetalFrieze,
                FloorMaterial::Flags, CeilingMaterial::Beams, Plate::Store};
    case RoomKind::Office:
        break;
    }
    return {WallMaterial::Plaster, Trim::WoodSkirting,      Trim::TerracottaFrieze,
            FloorMaterial::Planks, CeilingMaterial::Coffer, Plate::Office};
}

// Turns an enum or index into an array subscript.
template <typename T> std::size_t At(T value) {
    return std::size_t(value);
}

// Writes the low bytes of value, least significant first; 0xFFFF in two bytes gives FF FF.
void PutLE(uint8_t* at, int value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        at[i] = uint8_t((unsigned(value) >> (8 * i)) & 0xFF);
}

class RoomMaker {
  public:
    // The plan and the planned room are held by reference, so the plan must outlive the maker and
    // keep its rooms vector unchanged. With box x0=2, x1=5, the origin is 7*512 = 3584, x0_ =
    // 2048-3584 = -1536 and x1_ = 5120-3584 = 1536.
    RoomMaker(const BuildingPlan& plan, int index, const DemoArt& art, uint32_t seed, Room& room)
        : plan_(plan), index_(index), planned_(plan.rooms[At(index)]), art_(art),
          style_(StyleOf(planned_.kind)), rng_(Stream(seed, 100 + uint32_t(index))), seed_(seed), room_(room),
          build_(room) {
        const Box& b = planned_.box;
        room_.x = (b.x0 + b.x1) * kHalf;
        room_.y = (b.z0 + b.z1) * kHalf;
        room_.floor = -kStoreyHeight * planned_.storey;
        // Up is negative: a one-storey room on storey 0 has floor 0 and ceiling -2048.
        room_.ceiling = room_.floor - kStoreyHeight * planned_.storeys;
        // Relative coordinates of the box's sides.
        x0_ = b.x0 * kSector - room_.x;
        x1_ = b.x1 * kSector - room_.x;
        z0_ = b.z0 * kSector - room_.y;
        z1_ = b.z1 * kSector - room_.y;
        // A door is stored once in the plan, so the room on its b end turns the side around to see
        // it from its own inside.
        for (const PlannedDoor& door : plan_.doors) {
            if (door.a == index_)
                doors_.insert({door.side, door.along, door.storey, door.b});
            if (door.b == index_)
                doors_.insert({Opposite(door.side), door.along, door.storey, door.a});
        }
    }

    // The geometry calls come before build_.Finish, and the portal, sector and record data is
    // written into room_ after it. The random draws happen in Decorations, Sprites and Records, in
    // that order.
    void Make() {
        Floors();
        Ceilings();
        if (planned_.kind == RoomKind::Stairwell)
            Stairs();
        if (planned_.kind == RoomKind::Pool)
            Pool();
        for (int side = 0; side < 4; ++side)
            Walls(Side(side));
        Decorations();
        Sprites();
        build_.Finish();
        Portals();
        Sectors();
        Records();
        room_.AlternateRoom = -1;
        room_.Flags = planned_.kind == RoomKind::Pool ? 1 : 0;
    }

  private:
    using Door = std::tuple<Side, int, int, int>; // side, sector along, storey, room beyond

    // Returns a pointer into doors_, which stays valid because set elements do not move while the
    // set is not modified.
    const Door* DoorAt(Side side, int along, int storey) const {
        for (const Door& door : doors_)
            if (std::get<0>(door) == side && std::get<1>(door) == along && std::get<2>(door) == storey)
                return &door;
        return nullptr;
    }

    bool InPool(int x, int z) const {
        if (planned_.kind != RoomKind::Pool)
            return false;
        // Takes relative coordinates; with a width of 6 sectors (x0_ = -3072), the basin spans
        // -1024 up to 1024.
        return x >= x0_ + kPoolMargin * kSector && x < x1_ - kPoolMargin * kSector &&
               z >= z0_ + kPoolMargin * kSector && z < z1_ - kPoolMargin * kSector;
    }
    // The stair climbs from half a sector north of the middle to the north wall.
    bool UnderStairs(int z) const { return planned_.kind == RoomKind::Stairwell && z >= kHalf; }

    // Keyed on the half-sector cell and on seed plus room index, so the choice stays fixed for a
    // cell. Hash values 0–3 give variant 0, 4–5 give 1, 6 gives 2 and 7 gives 3: the plain tile
    // appears on half the cells.
    uint16_t FloorVariant(int x, int z, FloorMaterial material) const {
        const uint32_t h = Hash(seed_ + uint32_t(index_), x / kHalf, z / kHalf) % 8;
        const int variant = h < 4 ? 0 : h < 6 ? 1 : int(h) - 4;
        return art_.floors[At(material)][At(variant)];
    }

    // Cells inside the basin or under the stair are skipped here and laid by Pool and Stairs at
    // their own heights.
    void Floors() {
        const int y = room_.floor;
        for (int x = x0_; x < x1_; x += kHalf)
            for (int z = z0_; z < z1_; z += kHalf) {
                if (InPool(x, z) || UnderStairs(z))
                    continue;
                if (style_.floor == FloorMaterial::Marble) {
                    MarbleCell(x, z, y);
                } else {
                    build_.Floor(x, z, x + kHalf, z + kHalf, y, FloorVariant(x, z, style_.floor));
                }
            }
    }

    // Light diamonds on dark marble, each diamond over two by two cells: seen from above (the first
    // axis running to the left), a cell's diagonal and which of its halves lies inside the diamond follow
    // from its place in the block.
    void MarbleCell(int x, int z, int y) {
        // right counts cells from the x1_ side, up counts them from the z0_ side; both repeat
        // every two cells, giving the four places in a diamond's block.
        const int right = (x1_ - x) / kHalf % 2, up = (z - z0_) / kHalf % 2;
        const uint16_t light = art_.marbleTriangles[0], dark = art_.marbleTriangles[1];
        const bool otherDiagonal = right != up;
        const bool firstInside = right == 1; // lower left (1, 1) or upper left (1, 0)
        build_.FloorTriangles(x, z, x + kHalf, z + kHalf, y, otherDiagonal, firstInside ? light : dark,
                              firstInside ? dark : light);
    }

    // Whole-sector tiles, all at the height of the topmost storey's ceiling.
    void Ceilings() {
        for (int x = x0_; x < x1_; x += kSector)
            for (int z = z0_; z < z1_; z += kSector)
                build_.Ceiling(x, z, x + kSector, z + kSector, room_.ceiling,
                               art_.ceilings[At(style_.ceiling)]);
    }

    // Treads half a sector deep, each one step higher, up to one step below the upper storey's doorway.
    void Stairs() {
        // With a depth of 4 sectors, z1_ = 2048 and steps = 3: treads start at z = 512, 1024 and
        // 1536 and rise 256, 512 and 768, the last one ending at the north wall. This is the same
        // region UnderStairs keeps Floors off.
        const int steps = z1_ / kHalf - 1;
        for (int k = 1; k <= steps; ++k) {
            const int z = k * kHalf, top = room_.floor - k * kStep;
            for (int x = x0_; x < x1_; x += kHalf)
                build_.Floor(x, z, x + kHalf, z + kHalf, top, FloorVariant(x, z, style_.floor));
            // The riser faces down the stair, towards the south.
            for (int x = x0_; x < x1_; x += kSector)
                build_.Wall(x + kSector, z, x, z, top, top + kStep, art_.trims[At(Trim::StoneSkirting)]);
        }
    }

    // A basin in the middle of the floor: water a little below the floor, its sides facing the water.
    void Pool() {
        // The same bounds as InPool, so the water covers exactly the cells Floors skipped.
        const int px0 = x0_ + kPoolMargin * kSector, px1 = x1_ - kPoolMargin * kSector;
        const int pz0 = z0_ + kPoolMargin * kSector, pz1 = z1_ - kPoolMargin * kSector;
        const int top = room_.floor, water = room_.floor + kPoolDepth;
        for (int x = px0; x < px1; x += kHalf)
            for (int z = pz0; z < pz1; z += kHalf)
                build_.Floor(x, z, x + kHalf, z + kHalf, water, art_.water[0]);
        for (int x = px0; x < px1; x += kHalf) {
            // The fifth argument of Wall is the upper (more negative) height: the basin side runs
            // from the floor at top down to the water. The south edge goes in the south wall's
            // order so that it faces north into the water, and the north edge is reversed.
            build_.Wall(x, pz0, x + kHalf, pz0, top, water, art_.basin);
            build_.Wall(x + kHalf, pz1, x, pz1, top, water, art_.basin);
        }
        for (int z = pz0; z < pz1; z += kHalf) {
            build_.Wall(px1, z, px1, z + kHalf, top, water, art_.basin);
            build_.Wall(px0, z + kHalf, px0, z, top, water, art_.basin);
        }
    }

    // One sector column of a wall: its ends as seen from inside and the absolute sector it lies on.
    struct Column {
        int leftX, leftZ, rightX, rightZ;
        int along;
    };

    // Columns are listed left to right as seen from inside. South and east columns run in rising
    // sector order, north and west in falling order, so that each column's left end is its left as
    // seen facing the wall.
    std::vector<Column> ColumnsOf(Side side) const {
        std::vector<Column> columns;
        const Box& b = planned_.box;
        switch (side) {
        case Side::South:
            for (int i = b.x0; i < b.x1; ++i)
                columns.push_back({RelX(i), z0_, RelX(i + 1), z0_, i});
            break;
        case Side::East:
            for (int j = b.z0; j < b.z1; ++j)
                columns.push_back({x1_, RelZ(j), x1_, RelZ(j + 1), j});
            break;
        case Side::North:
            for (int i = b.x1 - 1; i >= b.x0; --i)
                columns.push_back({RelX(i + 1), z1_, RelX(i), z1_, i});
            break;
        case Side::West:
            for (int j = b.z1 - 1; j >= b.z0; --j)
                columns.push_back({x0_, RelZ(j + 1), x0_, RelZ(j), j});
            break;
        }
        return columns;
    }
    int RelX(int sector) const { return sector * kSector - room_.x; }
    int RelZ(int sector) const { return sector * kSector - room_.y; }

    // The unit step from a wall into the room: south walls sit at the lowest z, so inward is +z.
    static std::pair<int, int> InwardOf(Side side) {
        switch (side) {
        case Side::South:
            return {0, 1};
        case Side::East:
            return {-1, 0};
        case Side::North:
            return {0, -1};
        case Side::West:
            break;
        }
        return {1, 0};
    }

    // Each storey of a wall: skirting, a full panel, a half panel and a frieze; a doorway leaves the
    // frieze and the top of the half panel above it.
    void Walls(Side side) {
        const WallExtents& wall = art_.walls[At(style_.wall)];
        for (const Column& c : ColumnsOf(side)) {
            // Each storey of a multi-storey room gets its own column of panels and looks up its
            // own doors.
            for (int s = planned_.storey; s < planned_.storey + planned_.storeys; ++s) {
                const int f = -kStoreyHeight * s;
                auto panel = [&](int bottom, int top, uint16_t extent) {
                    build_.Wall(c.leftX, c.leftZ, c.rightX, c.rightZ, f - top, f - bottom, extent);
                };
                // A doorway leaves only the part from 1536 to 1792 above the opening; 0 to 1536
                // stays open.
                if (DoorAt(side, c.along, s)) {
                    panel(kDoorHeight, 1792, wall.quarter);
                } else {
                    panel(0, 256, art_.trims[At(style_.skirting)]);
                    panel(256, 1280, wall.full);
                    panel(1280, 1792, wall.half);
                }
                panel(1792, 2048, art_.trims[At(style_.frieze)]);
            }
        }
    }

    // A flat picture standing just in front of a wall column, from height bottom up to top above floor f.
    void Decal(Side side, const Column& c, int f, int bottom, int top, uint16_t extent) {
        // Moving kDecalOffset units inward keeps the picture in front of the wall panel it covers.
        const auto [dx, dz] = InwardOf(side);
        build_.Wall(c.leftX + dx * kDecalOffset, c.leftZ + dz * kDecalOffset, c.rightX + dx * kDecalOffset,
                    c.rightZ + dz * kDecalOffset, f - top, f - bottom, extent);
    }

    // A plate above every doorway naming the room beyond, and a picture or warning on free walls.
    void Decorations() {
        // Candidate columns for pictures: only on the lowest storey and without a door. In a
        // stairwell only the south wall qualifies.
        std::vector<std::pair<Side, Column>> free;
        for (int side = 0; side < 4; ++side) {
            for (const Column& c : ColumnsOf(Side(side))) {
                const int s = planned_.storey;
                if (const Door* door = DoorAt(Side(side), c.along, s)) {
                    const Plate beyond = StyleOf(plan_.rooms[At(std::get<3>(*door))].kind).name;
                    Decal(Side(side), c, -kStoreyHeight * s, kDoorHeight, 1792, art_.plates[At(beyond)]);
                } else if (!(planned_.kind == RoomKind::Stairwell && Side(side) != Side::South)) {
                    free.push_back({Side(side), c});
                }
                // Upper-storey plates are placed only when the room is exactly two storeys high; a
                // taller room gets no plates above its third storey and higher.
                if (planned_.storeys == 2 && DoorAt(Side(side), c.along, s + 1)) {
                    const Door* door = DoorAt(Side(side), c.along, s + 1);
                    const Plate beyond = StyleOf(plan_.rooms[At(std::get<3>(*door))].kind).name;
                    Decal(Side(side), c, -kStoreyHeight * (s + 1), kDoorHeight, 1792,
                          art_.plates[At(beyond)]);
                }
            }
        }
        // Returning here skips every draw for decorations, so a room without free columns consumes
        // fewer random numbers before Sprites and Records.
        if (free.empty())
            return;
        const int f = room_.floor;
        // Picks with replacement, so the same column can come up more than once.
        auto pick = [&] { return free[At(rng_.Below(int(free.size())))]; };
        switch (planned_.kind) {
        case RoomKind::Pool: {
            const auto [side, c] = pick();
            Decal(side, c, f, 1024, 1280, art_.plates[At(Plate::NoDiving)]);
            break;
        }
        case RoomKind::Workshop: {
            const auto [side, c] = pick();
            Decal(side, c, f, 1024, 1280, art_.plates[At(Plate::Hazard)]);
            break;
        }
        case RoomKind::Gallery:
        case RoomKind::Hall:
        case RoomKind::Office:
        case RoomKind::Library: {
            const int pictures = planned_.kind == RoomKind::Gallery ? 3 : 1;
            std::set<std::pair<int, int>> used;
            for (int p = 0; p < pictures; ++p) {
                const auto [side, c] = pick();
                // A repeated column is skipped rather than redrawn, so a gallery can end up with
                // fewer than three pictures. Store, corridor and stairwell rooms get no picture.
                if (used.insert({int(side), c.along}).second)
                    Decal(side, c, f, 640, 1152, art_.painting);
            }
            break;
        }
        default:
            break;
        }
    }

    void Sprites() {
        const int inset = kHalf;
        const std::array<std::pair<int, int>, 4> corners{{{x0_ + inset, z0_ + inset},
                                                          {x1_ - inset, z0_ + inset},
                                                          {x1_ - inset, z1_ - inset},
                                                          {x0_ + inset, z1_ - inset}}};
        // The stairwell keeps its sprites off the stair.
        const int count = planned_.kind == RoomKind::Stairwell ? 1 : 1 + rng_.Below(2);
        // In a stairwell the first corner is 0 or 1, both at z0_ + inset on the south side, away
        // from the stair.
        const int first = rng_.Below(planned_.kind == RoomKind::Stairwell ? 2 : 4);
        for (int i = 0; i < count; ++i) {
            // A second sprite goes to the corner diagonally opposite the first, two places on in
            // the list.
            const auto [x, z] = corners[At((first + i * 2) % 4)];
            // Workshops always get lamps, and the && skips the draw for them, which keeps their
            // later draws different from other rooms'.
            const bool plant = planned_.kind != RoomKind::Workshop && rng_.Chance(60);
            build_.Sprite({x, room_.floor, z}, plant ? art_.plantSprite : art_.lampSprite);
        }
    }

    // One record a doorway: the room beyond, the direction into this room, and the opening's corners.
    void Portals() {
        // Searches the door's side for the column with its along value; a door whose sector is not
        // on this room's wall yields no portal.
        for (const Door& door : doors_) {
            const Side side = std::get<0>(door);
            const int along = std::get<1>(door), f = -kStoreyHeight * std::get<2>(door);
            for (const Column& c : ColumnsOf(side)) {
                if (c.along != along)
                    continue;
                const auto [dx, dz] = InwardOf(side);
                Portal portal;
                portal.Value = int16_t(std::get<3>(door));
                // The first triple holds the inward direction, and the next four hold the
                // opening's corners: right top, left top, left bottom and right bottom as seen
                // from inside.
                portal.Triples[0] = {int16_t(dx), 0, int16_t(dz)};
                const int top = f - kDoorHeight;
                portal.Triples[1] = {int16_t(c.rightX), int16_t(top), int16_t(c.rightZ)};
                portal.Triples[2] = {int16_t(c.leftX), int16_t(top), int16_t(c.leftZ)};
                portal.Triples[3] = {int16_t(c.leftX), int16_t(f), int16_t(c.leftZ)};
                portal.Triples[4] = {int16_t(c.rightX), int16_t(f), int16_t(c.rightZ)};
                room_.Portals.push_back(portal);
            }
        }
        // The count follows the vector, one entry for each door matched to a column.
        room_.NumPortals = int16_t(room_.Portals.size());
    }

    // One cell a sector, first axis outer: no floor data (0), no box (0xFFFF), no room below (255),
    // the floor height in steps, no room above (255), the ceiling height in steps.
    void Sectors() {
        const Box& b = planned_.box;
        room_.NumXSectors = int16_t(b.Width());
        room_.NumZSectors = int16_t(b.Depth());
        for (int i = 0; i < b.Width(); ++i)
            for (int j = 0; j < b.Depth(); ++j) {
                // Each cell is sampled at its sector's centre; a stair sector at z = 1536 lies on
                // tread 3 and gets a floor 768 higher.
                const int x = x0_ + i * kSector + kHalf, z = z0_ + j * kSector + kHalf;
                int floor = room_.floor;
                if (InPool(x, z))
                    floor += kPoolDepth;
                else if (UnderStairs(z))
                    floor -= (z / kHalf) * kStep;
                Opaque<8> cell{};
                PutLE(&cell[0], 0, 2);
                PutLE(&cell[2], 0xFFFF, 2);
                cell[4] = 255;
                // Heights go in as signed step counts: a floor on storey 3 gives -6144 / 256 =
                // -24, and a pool cell on storey 0 gives +1.
                cell[5] = uint8_t(int8_t(floor / kStep));
                cell[6] = 255;
                cell[7] = uint8_t(int8_t(room_.ceiling / kStep));
                room_.Sectors.push_back(cell);
            }
    }

    // A light under the middle of the ceiling, and crates or a pyramid standing on the floor.
    void Records() {
        // The light hangs 256 below the ceiling at the room's origin. Its fourth field is drawn
        // from 6144 to 8191, and its last field is the box width in units.
        room_.RoomValue1 = int16_t(planned_.kind == RoomKind::Hall ? 6144 : 4096);
        room_.RoomRecords1.push_back({room_.x, room_.ceiling + 256, room_.y,
                                      uint16_t(6144 + rng_.Below(2048)),
                                      uint32_t(planned_.box.Width() * kSector)});
        if (planned_.kind == RoomKind::Store || planned_.kind == RoomKind::Workshop) {
            const int crates = 1 + rng_.Below(3);
            for (int i = 0; i < crates; ++i) {
                // Each crate stands at the centre of a random sector, given in absolute
                // coordinates. Two crates can share a sector, and the fourth field is one of 0,
                // 0x4000, 0x8000 or 0xC000.
                const int x = x0_ + kHalf + kSector * rng_.Below(planned_.box.Width());
                const int z = z0_ + kHalf + kSector * rng_.Below(planned_.box.Depth());
                room_.RoomRecords2.push_back({room_.x + x, room_.floor, room_.y + z,
                                              uint16_t(rng_.Below(4) * 0x4000), 4096, kCrateMesh});
            }
        }
        if (planned_.kind == RoomKind::Gallery)
            room_.RoomRecords2.push_back({room_.x, room_.floor, room_.y, 0, 4096, kPyramidMesh});
        room_.NumRoomRecords1 = int16_t(room_.RoomRecords1.size());
        room_.NumRoomRecords2 = int16_t(room_.RoomRecords2.size());
    }

    // style_ is initialised from planned_, so planned_ must stay declared above it.
    const BuildingPlan& plan_;
    int index_;
    const PlannedRoom& planned_;
    const DemoArt& art_;
    Style style_;
    Rng rng_;
    uint32_t seed_;
    Room& room_;
    RoomBuilder build_;
    // Tuples from both ends of every plan door that touches this room, as side, along, storey and
    // the room beyond.
    std::set<Door> doors_;
    // Relative coordinates of the box sides, set in the constructor body once the origin is known.
    int x0_ = 0, x1_ = 0, z0_ = 0, z1_ = 0;
};

} // namespace

// Room r of the level is built from planned room r. Portal values are plan indices, so they only
// hold if rooms are appended in plan order to a level holding no earlier rooms.
void BuildRooms(LevelData& level, const BuildingPlan& plan, const DemoArt& art, uint32_t seed) {
    for (int r = 0; r < int(plan.rooms.size()); ++r) {
        Room room;
        RoomMaker(plan, r, art, seed, room).Make();
        level.Rooms.push_back(std::move(room));
    }
}

} // namespace dov::demo
