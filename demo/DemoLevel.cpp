/*
 * Builds the demo level in a fixed order: the art is painted into the level and the texture,
 * sprite and animation counts are set from it, then a building plan is drawn up, shifted to
 * positive coordinates and turned into rooms that use that art, and last the meshes are added.
 * Each stage takes the same seed, so equal options repeat the level.
 */
#include "DemoLevel.h"

#include "DemoArt.h"
#include "DemoMeshes.h"
#include "DemoPlan.h"
#include "DemoRooms.h"

#include <algorithm>
#include <climits>

namespace dov {

namespace {

constexpr uint32_t kDemoVersion = 1;

// Moves the plan so that every room lies at positive coordinates, two sectors off the axes.
void ShiftToPositive(demo::BuildingPlan& plan) {
    int minX = INT_MAX, minZ = INT_MAX;
    for (const demo::PlannedRoom& room : plan.rooms) {
        minX = std::min(minX, room.box.x0);
        minZ = std::min(minZ, room.box.z0);
    }
    // After the shift the smallest x0 and the smallest z0 both become 2; for example, a minX of -4
    // gives dx 6.
    const int dx = 2 - minX, dz = 2 - minZ;
    for (demo::PlannedRoom& room : plan.rooms)
        room.box = {room.box.x0 + dx, room.box.z0 + dz, room.box.x1 + dx, room.box.z1 + dz};
    // A north or south door's position runs along x and an east or west door's along z, so each
    // door takes the shift of its own axis.
    for (demo::PlannedDoor& door : plan.doors)
        door.along += (door.side == demo::Side::North || door.side == demo::Side::South) ? dx : dz;
}

void SetAnimationCounts(LevelData& level) {
    level.NumTextureAnims = int16_t(level.TextureAnims.size());
    // The count starts at one word. Each animation then adds one word plus one word per extent
    // index it lists.
    uint32_t words = 1;
    for (const TextureAnim& anim : level.TextureAnims)
        words += 1 + uint32_t(anim.ExtentIndices.size());
    level.NumAnimTextureWords = words;
}

} // namespace

LevelData MakeDemoLevel(const DemoOptions& options) {
    // Rooms are clamped to 1..1000 here, before planning.
    const int rooms = std::clamp(options.rooms, kDemoMinRooms, kDemoMaxRooms);
    LevelData level;
    level.Version = kDemoVersion;
    const demo::DemoArt art = demo::PaintDemoArt(level, options.seed);
    level.NumTextureExtents = uint32_t(level.TextureExtents.size());
    level.NumSpriteTextures = uint32_t(level.SpriteTextures.size());
    SetAnimationCounts(level);

    demo::BuildingPlan plan = demo::PlanBuilding(rooms, options.seed);
    ShiftToPositive(plan);
    demo::BuildRooms(level, plan, art, options.seed);
    level.NumRooms = int16_t(level.Rooms.size());
    demo::AddMeshes(level, art);
    return level;
}

} // namespace dov
