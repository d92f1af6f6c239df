#pragma once
// The demo level's random numbers: a small generator of our own (SplitMix64), so that one seed gives the
// same level on every compiler and standard library.
#include <cstdint>

namespace dov::demo {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in 0..n-1 (n > 0).
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // A whole number in lo..hi, both included.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True with a chance of percent in 100.
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    uint64_t state_;
};

// A stream of its own for each part of the level, so that changing one part leaves the others alone.
inline Rng Stream(uint32_t seed, uint32_t part) {
    return Rng((uint64_t(seed) << 32 | part) * 0xD1B54A32D192ED03ull + 0x632BE59BD9B4E019ull);
}

// A fixed hash of lattice coordinates, for noise that tiles.
inline uint32_t Hash(uint32_t seed, int x, int y) {
    uint32_t h = seed * 0x27D4EB2Du ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

} // namespace dov::demo
