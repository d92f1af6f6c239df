// Memory stays proportional to the file: no count in a level file makes the reader take more than a small
// multiple of the file's size. Every allocation of this test program is counted while a file is parsed.
#include "LevelBuilder.h"
#include "LevelFile.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// The allocation counter: bytes held now and the most held since the last reset, while counting is on.
struct AllocationCounter {
    bool on = false;
    std::size_t held = 0;
    std::size_t peak = 0;
};

AllocationCounter& Counter() {
    static AllocationCounter counter;
    return counter;
}

// Each block carries its size in front, so that every delete can be counted.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    AllocationCounter& counter = Counter();
    if (counter.on) {
        counter.held += size;
        counter.peak = std::max(counter.peak, counter.held);
    }
    return block + kHeader;
}

void Release(void* p) {
    if (!p)
        return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    const std::size_t size = *reinterpret_cast<std::size_t*>(block);
    AllocationCounter& counter = Counter();
    if (counter.on)
        counter.held -= std::min(size, counter.held);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace dov::test {
namespace {

// The most bytes held at once while bytes are parsed, the parsed level included.
std::size_t PeakWhileParsing(const std::vector<uint8_t>& bytes, std::optional<LevelError>& error) {
    AllocationCounter& counter = Counter();
    counter = {true, 0, 0};
    {
        LevelData level;
        error = ParseLevel(bytes.data(), bytes.size(), level);
        counter.on = false;
    }
    return counter.peak;
}

struct AmplificationCase {
    const char* name;
    std::function<void(LevelDesc&)> fill; // many records of the smallest size the file allows
};

void PrintTo(const AmplificationCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kMany = 20000;

const AmplificationCase kAmplificationCases[] = {
    // A 2-byte mesh block holds no mesh, yet each of its pointers used to get a mesh slot.
    {"MeshPointersWithoutMeshes",
     [](LevelDesc& l) {
         l.Meshes.clear();
         l.MeshBlockTail = {0, 0};
         l.MeshPointers.Items.assign(kMany * 10, 0);
     }},
    {"SmallestMeshes",
     [](LevelDesc& l) {
         l.Meshes.assign(kMany, MeshDesc{});
         l.MeshPointers.Items.assign(kMany, 24);
     }},
    {"SmallestRooms", [](LevelDesc& l) { l.Rooms.Items.assign(kMany, RoomDesc{}); }},
    {"SmallestAnimationRanges",
     [](LevelDesc& l) {
         for (int i = 0; i < kMany; ++i)
             l.AddAnimRange({0});
     }},
    {"SmallestRecords", [](LevelDesc& l) { l.WordList1.Items.assign(kMany * 10, 7); }},
};

class LevelMemory : public testing::TestWithParam<AmplificationCase> {};

// Parsing holds at most a small multiple of the file's size, whatever the counts ask for.
TEST_P(LevelMemory, PeakStaysWithinASmallMultipleOfTheFile) {
    LevelDesc desc = MinimalLevel();
    GetParam().fill(desc);
    const BuiltLevel built = Build(desc);
    ASSERT_GT(built.Bytes.size(), 80000u) << "the case is too small to show an amplification";
    std::optional<LevelError> error;
    const std::size_t peak = PeakWhileParsing(built.Bytes, error);
    EXPECT_FALSE(error) << error->message << " at " << built.FieldAt(error->offset);
    const double ratio = double(peak) / double(built.Bytes.size());
    RecordProperty("peak_per_file_byte", std::to_string(ratio));
    std::printf("%s: %.2f bytes held per file byte\n", GetParam().name, ratio);
    EXPECT_LT(ratio, 12.0) << peak << " bytes held for a file of " << built.Bytes.size();
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelMemory, testing::ValuesIn(kAmplificationCases),
                         [](const testing::TestParamInfo<AmplificationCase>& info) {
                             return info.param.name;
                         });

// The counter itself counts: a level with a large page holds at least that page.
TEST(LevelMemoryCounter, CountsWhatTheParseKeeps) {
    LevelDesc desc = MinimalLevel();
    desc.AddTile([](int, int) { return uint8_t{1}; });
    std::optional<LevelError> error;
    const std::size_t peak = PeakWhileParsing(Build(desc).Bytes, error);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_GE(peak, std::size_t(kTileBytes) * desc.PageCount());
}

} // namespace
} // namespace dov::test
