// Uniform random ranges. An integer range excludes its upper bound; a float range holds both.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }
    // 0 picks an unpredictable seed.
    void reseed(std::uint64_t seed) {
        if (seed == 0) seed = (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
        gen_.seed(seed);
    }
    // [min, max); returns min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    // [min, max]; either order.
    float Range(float min, float max) {
        if (max < min) std::swap(min, max);
        if (max == min) return min;
        // nextafter makes the upper bound reachable.
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.f))(gen_);
    }
    float value() { return Range(0.f, 1.f); }
    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
