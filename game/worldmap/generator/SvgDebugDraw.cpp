/*
 * Collects debug markers as ready-made SVG elements and joins them into a document on request.
 * Position and colour are fixed when a marker is drawn, so a colour change affects later markers
 * only. The depth stored beside each element is used solely to order the output.
 */
#include "game/worldmap/generator/SvgDebugDraw.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sv {
namespace {

// Adding 0.5 turns the truncating cast into rounding, so 0.5 becomes 128. The clamp keeps the
// result within two hex digits.
int Channel(float c) {
    return static_cast<int>(Mathf::Clamp01(c) * 255.0f + 0.5f);
}

}  // namespace

SvgDebugDraw::SvgDebugDraw(int sizePixels, float extent) : size_(sizePixels), extent_(extent) {}

// With the default extent 1.5 and size 1024, x = -1.5 maps to 0, 0 to 512 and 1.5 to 1024.
float SvgDebugDraw::X(float x) const {
    return (x + extent_) / (2 * extent_) * static_cast<float>(size_);
}

// SVG's y axis points down, so the coordinate is subtracted from the extent to keep larger y
// higher in the picture.
float SvgDebugDraw::Y(float y) const {
    return (extent_ - y) / (2 * extent_) * static_cast<float>(size_);
}

void SvgDebugDraw::SetColor(const Color& color) {
    color_ =
        fmt::format("#{:02x}{:02x}{:02x}", Channel(color.r), Channel(color.g), Channel(color.b));
}

void SvgDebugDraw::DrawSphere(const Vector3& center, float radius) {
    const float r = radius / (2 * extent_) * static_cast<float>(size_);
    shapes_.push_back(
        {center.z, fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="{}"/>)",
                               X(center.x), Y(center.y), r, color_)});
}

void SvgDebugDraw::DrawLine(const Vector3& from, const Vector3& to) {
    // A line has one depth, that of its midpoint, even when its ends lie at different depths.
    shapes_.push_back(
        {(from.z + to.z) * 0.5f,
         fmt::format(R"(<line x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}" stroke="{}"/>)",
                     X(from.x), Y(from.y), X(to.x), Y(to.y), color_)});
}

std::string SvgDebugDraw::ToString() const {
    std::vector<const Shape*> ordered;
    for (const Shape& s : shapes_)
        ordered.push_back(&s);
    // SVG paints later elements over earlier ones, so ascending depth puts larger z on top. The
    // stable sort keeps drawing order among equal depths.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Shape* a, const Shape* b) { return a->depth < b->depth; });
    std::string out = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
        "\n<rect width=\"100%\" height=\"100%\" fill=\"#202020\"/>\n",
        size_);
    for (const Shape* s : ordered)
        out += s->element + "\n";
    return out + "</svg>\n";
}

void SvgDebugDraw::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToString();
    // A failed open also leaves the stream in a failed state, so this check covers it as well.
    if (!file)
        throw std::runtime_error("Cannot write the debug picture " + path);
}

}  // namespace sv
