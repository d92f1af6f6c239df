// Runs a fuzz target over its seed corpus and a fixed number of deterministic mutations of each seed:
// byte flips, overwritten words (large and negative counts), truncations and repeated runs of bytes.
// A crash, an abort of the target's own checks or a sanitizer report fails the test.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kMutantsPerSeed = 400;

std::vector<std::vector<uint8_t>> Seeds() {
    std::vector<std::vector<uint8_t>> seeds;
    const QDir dir(DOV_SEED_DIR);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

std::vector<uint8_t> Mutate(std::vector<uint8_t> bytes, std::mt19937& random) {
    if (bytes.empty())
        return bytes;
    auto at = [&](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random);
    };
    switch (random() % 4) {
    case 0: // flip a few bytes
        for (int i = 0; i < 4; ++i)
            bytes[at(bytes.size())] ^= static_cast<uint8_t>(1u << (random() % 8));
        break;
    case 1: { // overwrite a word with an extreme count
        static const uint32_t kWords[] = {0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00007FFF, 0x00008000, 0xFFFF};
        const std::size_t pos = at(bytes.size());
        const uint32_t word = kWords[random() % std::size(kWords)];
        for (std::size_t i = 0; i < 4 && pos + i < bytes.size(); ++i)
            bytes[pos + i] = static_cast<uint8_t>(word >> (8 * i));
        break;
    }
    case 2: // truncate
        bytes.resize(at(bytes.size()));
        break;
    default: { // repeat a run of bytes
        const std::size_t pos = at(bytes.size());
        const std::size_t length = std::min<std::size_t>(bytes.size() - pos, 1 + random() % 64);
        std::vector<uint8_t> run(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(pos + length));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pos), run.begin(), run.end());
        break;
    }
    }
    return bytes;
}

TEST(FuzzSmoke, SeedsAndTheirMutantsRunCleanly) {
    const auto seeds = Seeds();
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << DOV_SEED_DIR;
    std::mt19937 random(20261213);
    int runs = 0;
    for (const auto& seed : seeds) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        ++runs;
        std::vector<uint8_t> mutant = seed;
        for (int i = 0; i < kMutantsPerSeed; ++i) {
            // Mutations pile up for a while, then start again from the seed.
            mutant = (i % 8 == 0) ? Mutate(seed, random) : Mutate(mutant, random);
            LLVMFuzzerTestOneInput(mutant.data(), mutant.size());
            ++runs;
        }
    }
    EXPECT_EQ(runs, static_cast<int>(seeds.size()) * (kMutantsPerSeed + 1));
}

} // namespace
