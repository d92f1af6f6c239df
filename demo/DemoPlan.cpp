/*
 * Lays out the building as boxes on a sector grid across storeys, before any geometry exists.
 * Planner starts with a fixed hall at the origin and attaches a fixed list of core rooms to given
 * parents and sides. It then attaches rooms from a repeating cycle of kinds to random existing
 * rooms until the wanted count is reached or nothing fits. Every added room brings one door to its
 * parent, so there is always one door fewer than rooms; a stairwell adds its landing and the
 * landing's door along with it. All choices draw on one random stream from the seed, so the same
 * seed and count give the same plan.
 */
#include "DemoPlan.h"

#include "DemoRandom.h"

#include <algorithm>
#include <optional>

namespace dov::demo {

namespace {

struct Size {
    int width, depth;
};

bool Overlap(const Box& a, const Box& b) {
    // Boxes are half-open, so boxes that only touch (a.x1 == b.x0) do not overlap and neighbours
    // can share a wall line.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1;
}

int StoreysOf(RoomKind kind) {
    // Pools and stairwells reserve two storeys, which keeps anything else out of the storey above
    // them.
    return kind == RoomKind::Pool || kind == RoomKind::Stairwell ? 2 : 1;
}

// Width and depth of a new room; a corridor runs away from the wall it starts at.
Size SizeOf(RoomKind kind, Side side, Rng& rng) {
    const bool acrossZ = side == Side::North || side == Side::South;
    switch (kind) {
    case RoomKind::Hall:
        return {rng.Between(6, 8), rng.Between(6, 8)};
    case RoomKind::Pool:
        return rng.Chance(50) ? Size{8, 6} : Size{6, 8};
    case RoomKind::Stairwell:
        return {3, 8};
    case RoomKind::Corridor: {
        const int length = rng.Between(5, 8);
        // A corridor is two sectors wide and long in the direction away from its parent's wall;
        // north or south walls make it long in z.
        return acrossZ ? Size{2, length} : Size{length, 2};
    }
    case RoomKind::Library:
    case RoomKind::Workshop:
        return {rng.Between(5, 7), rng.Between(5, 7)};
    case RoomKind::Gallery:
        return acrossZ ? Size{rng.Between(4, 6), rng.Between(6, 8)}
                       : Size{rng.Between(6, 8), rng.Between(4, 6)};
    case RoomKind::Store:
        return {rng.Between(3, 5), rng.Between(3, 5)};
    case RoomKind::Office:
        break;
    }
    // Office takes this default of 4..6 by 4..6.
    return {rng.Between(4, 6), rng.Between(4, 6)};
}

class Planner {
  public:
    Planner(int rooms, uint32_t seed) : wanted_(rooms), rng_(Stream(seed, 1)) {}

    BuildingPlan Run() {
        // Room 0 is always the hall, at -4..4 on both axes on storey 0 with one storey, so even a
        // one-room plan has it.
        plan_.rooms.push_back({RoomKind::Hall, {-4, -4, 4, 4}, 0, 1});
        struct Core {
            RoomKind kind;
            int parent;
            Side side;
        };
        // The heart of every building; room 5 is the stairwell's landing.
        const Core core[] = {{RoomKind::Corridor, 0, Side::North}, {RoomKind::Pool, 0, Side::East},
                             {RoomKind::Office, 0, Side::West},    {RoomKind::Stairwell, 1, Side::North},
                             {RoomKind::Library, 5, Side::East},   {RoomKind::Gallery, 5, Side::West},
                             {RoomKind::Corridor, 0, Side::South}, {RoomKind::Workshop, 8, Side::West},
                             {RoomKind::Store, 8, Side::East},     {RoomKind::Office, 1, Side::East}};
        for (const Core& c : core) {
            if (Full())
                break;
            // A core room goes to its listed parent only when that index exists and is not a
            // stairwell. A stairwell keeps only the two doors PlaceStairs gives it. Otherwise, or
            // after 40 failed tries, Grow places the room anywhere, so later parent indices refer
            // to whatever rooms ended up at those positions.
            if (int(plan_.rooms.size()) > c.parent && !IsStairwell(c.parent) &&
                Place(c.kind, c.parent, c.side, 40))
                continue;
            Grow(c.kind);
        }
        constexpr RoomKind kCycle[] = {RoomKind::Corridor, RoomKind::Office,    RoomKind::Store,
                                       RoomKind::Corridor, RoomKind::Workshop,  RoomKind::Library,
                                       RoomKind::Hall,     RoomKind::Gallery,   RoomKind::Corridor,
                                       RoomKind::Pool,     RoomKind::Stairwell, RoomKind::Office};
        for (std::size_t i = 0; !Full(); ++i) {
            // When the cycle's kind cannot be placed, a store is tried instead. If that also
            // fails, the building stops short of the wanted count.
            if (!Grow(kCycle[i % std::size(kCycle)]) && !Grow(RoomKind::Store))
                break;
        }
        return plan_;
    }

  private:
    bool Full() const { return int(plan_.rooms.size()) >= wanted_; }
    bool IsStairwell(int r) const { return plan_.rooms[std::size_t(r)].kind == RoomKind::Stairwell; }

    // A room of kind attached somewhere, preferring the rooms built last.
    bool Grow(RoomKind kind) {
        const int count = int(plan_.rooms.size());
        for (int attempt = 0; attempt < 300; ++attempt) {
            // Six in ten attempts take a parent from near the end of the list, never below room 0,
            // so growth clusters around recent rooms.
            const int parent = rng_.Chance(60) ? std::max(0, count - 1 - rng_.Below(6)) : rng_.Below(count);
            if (IsStairwell(parent))
                continue;
            // Each attempt is a single placement on a random side, so up to 300 positions are
            // tried in all.
            if (Place(kind, parent, Side(rng_.Below(4)), 1))
                return true;
        }
        return false;
    }

    bool Free(const Box& box, int storey, int storeys) const {
        // A room must fit wholly within storeys 0..kStoreys - 1.
        if (storey < 0 || storey + storeys > kStoreys)
            return false;
        for (const PlannedRoom& room : plan_.rooms) {
            // Two rooms clash only if their storey ranges intersect and their boxes overlap, so a
            // two-storey room blocks both of its storeys.
            const bool sharesStorey = room.storey < storey + storeys && storey < room.storey + room.storeys;
            if (sharesStorey && Overlap(room.box, box))
                return false;
        }
        return true;
    }

    // A box of size next to side of parent, with a door column both share; nothing when it does not fit.
    std::optional<std::pair<Box, int>> Beside(const Box& a, Side side, Size size) {
        Box b;
        int lo, hi;
        if (side == Side::North || side == Side::South) {
            // The new box abuts a's wall on the chosen side.
            b.z0 = side == Side::North ? a.z1 : a.z0 - size.depth;
            b.z1 = b.z0 + size.depth;
            // x0 ranges from one column of overlap at the left to one at the right, so at least
            // one column is shared; for example, a.x0 -4, a.x1 4 and width 2 give x0 in -5..3, and
            // x0 -5 gives lo -4, hi -3 and door column -4.
            b.x0 = rng_.Between(a.x0 - size.width + 1, a.x1 - 1);
            b.x1 = b.x0 + size.width;
            lo = std::max(a.x0, b.x0);
            hi = std::min(a.x1, b.x1);
        } else {
            b.x0 = side == Side::East ? a.x1 : a.x0 - size.width;
            b.x1 = b.x0 + size.width;
            b.z0 = rng_.Between(a.z0 - size.depth + 1, a.z1 - 1);
            b.z1 = b.z0 + size.depth;
            lo = std::max(a.z0, b.z0);
            hi = std::min(a.z1, b.z1);
        }
        if (hi <= lo)
            return std::nullopt;
        // The door coordinate lies in lo..hi - 1, inside the span both rooms cover along the
        // shared wall.
        return std::pair{b, rng_.Between(lo, hi - 1)};
    }

    bool Place(RoomKind kind, int parent, Side side, int tries) {
        if (kind == RoomKind::Stairwell)
            return PlaceStairs(parent, tries);
        const PlannedRoom& a = plan_.rooms[std::size_t(parent)];
        const int storeys = StoreysOf(kind);
        for (int t = 0; t < tries; ++t) {
            const auto placed = Beside(a.box, side, SizeOf(kind, side, rng_));
            // Each try draws a fresh size as well as a fresh position, and the room takes the
            // parent's storey.
            if (!placed || !Free(placed->first, a.storey, storeys))
                continue;
            // Add overwrites the 0 in the door with the new room's index.
            Add({kind, placed->first, a.storey, storeys}, {parent, 0, side, placed->second, a.storey});
            return true;
        }
        return false;
    }

    // A stairwell rises to the north: entered from the south on its lower storey, left through the
    // middle of its north wall on the upper one, into a landing corridor built with it.
    bool PlaceStairs(int parent, int tries) {
        const PlannedRoom a = plan_.rooms[std::size_t(parent)];
        // A stairwell adds two rooms, itself and its landing, so it is refused when fewer than two
        // rooms are still wanted.
        if (wanted_ - int(plan_.rooms.size()) < 2)
            return false;
        for (int t = 0; t < tries; ++t) {
            const auto placed = Beside(a.box, Side::North, {3, 8});
            if (!placed || !Free(placed->first, a.storey, 2))
                continue;
            const Box& stairs = placed->first;
            // The exit is the middle one of the stairwell's three columns. Whether the landing
            // starts at the exit or one column west of it, its two columns include the exit.
            const int exit = stairs.x0 + 1;
            const int length = rng_.Between(5, 7);
            const int x0 = exit - rng_.Below(2);
            const Box landing{x0, stairs.z1, x0 + 2, stairs.z1 + length};
            // Only the upper storey needs checking, because the stairwell's own box was already
            // checked on both storeys. Both checks run before anything is added, so a failed try
            // leaves the plan unchanged.
            if (!Free(landing, a.storey + 1, 1))
                continue;
            Add({RoomKind::Stairwell, stairs, a.storey, 2},
                {parent, 0, Side::North, placed->second, a.storey});
            const int stairwell = int(plan_.rooms.size()) - 1;
            // The landing's door leaves the stairwell northwards on the upper storey, at the exit
            // column.
            Add({RoomKind::Corridor, landing, a.storey + 1, 1},
                {stairwell, 0, Side::North, exit, a.storey + 1});
            return true;
        }
        return false;
    }

    void Add(const PlannedRoom& room, PlannedDoor door) {
        // b is the index the room is about to take, so every door points from an existing room to
        // the one just added.
        door.b = int(plan_.rooms.size());
        plan_.rooms.push_back(room);
        plan_.doors.push_back(door);
    }

    int wanted_;
    Rng rng_;
    BuildingPlan plan_;
};

} // namespace

Side Opposite(Side side) {
    // Sides are four values with opposites two apart, so adding two modulo 4 gives the opposite
    // side.
    return Side((int(side) + 2) % 4);
}

BuildingPlan PlanBuilding(int rooms, uint32_t seed) {
    // A room count below one is raised to one.
    return Planner(std::max(1, rooms), seed).Run();
}

} // namespace dov::demo
