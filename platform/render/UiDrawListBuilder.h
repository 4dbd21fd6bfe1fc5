#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawList.h"

namespace sv {

class Image;
class RectTransform;
class Text;

// The screens as triangles and text runs, read from the canvases as they were laid out this
// frame: root canvases in sorting order, each tree depth first (the tree dump's order),
// inactive objects skipped, every colour times the opacity of the groups above it, masks as
// clips around their children.
class UiDrawListBuilder {
public:
    const DrawList& Build();
    const DrawList& list() const { return list_; }
    // The objects whose image or text was drawn, in drawing order.
    const std::vector<const GameObject*>& drawnObjects() const { return drawn_; }

private:
    // The four corners of a rect, so that points inside it map through rotation and scale.
    struct Quad {
        float x0, y0, ux, uy, vx, vy;  // bottom-left, then the u and v edges
        DrawPoint At(float u, float v) const { return {x0 + ux * u + vx * v, y0 + uy * u + vy * v}; }
    };

    void BuildTree(const GameObject& go, float parentAlpha);
    void DrawImage(const Image& image, const Quad& quad, float alpha);
    void AddTextRuns(const Text& text, const RectTransform& rect, const Quad& quad, float alpha);
    void AddQuad(const Quad& quad, float u0, float v0, float u1, float v1, DrawColor color,
                 std::int32_t texture);
    void AddRadial(const Image& image, const Quad& quad, DrawColor color, std::int32_t texture);
    std::int32_t TextureOf(const std::string& file);

    DrawList list_;
    std::vector<const GameObject*> drawn_;
    std::vector<const GameObject*> roots_;
    // Sprite files (below the assets folder) to the list's texture ids.
    std::unordered_map<std::string, std::int32_t> textures_;
};

}  // namespace sv
