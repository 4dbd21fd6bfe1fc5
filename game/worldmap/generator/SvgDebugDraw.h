#pragma once

#include <string>
#include <vector>

#include "game/worldmap/geometry/IDebugDraw.h"

namespace sv {

// Writes debug markers as an SVG picture: an orthographic view down the z axis (x right, y up)
// of the square [-extent, extent]. Nearer markers (larger z) are drawn over farther ones.
class SvgDebugDraw : public IDebugDraw {
public:
    explicit SvgDebugDraw(int sizePixels = 1024, float extent = 1.5f);

    void SetColor(const Color& color) override;
    void DrawSphere(const Vector3& center, float radius) override;
    void DrawLine(const Vector3& from, const Vector3& to) override;

    // The whole document.
    std::string ToString() const;
    // Writes the document; throws std::runtime_error when the file cannot be written.
    void Save(const std::string& path) const;

private:
    struct Shape {
        float depth;
        std::string element;
    };
    float X(float x) const;
    float Y(float y) const;

    int size_;
    float extent_;
    std::string color_ = "#ffffff";
    std::vector<Shape> shapes_;
};

}  // namespace sv
