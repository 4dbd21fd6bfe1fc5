#pragma once

namespace sv {

struct Vector3;

// Improved gradient noise in three dimensions. Values lie roughly in [-1, 1], are 0 on every
// lattice point and repeat every 256 units along each axis.
class Perlin {
public:
    static float Noise(float x, float y, float z);
    static float Noise(const Vector3& point);
};

}  // namespace sv
