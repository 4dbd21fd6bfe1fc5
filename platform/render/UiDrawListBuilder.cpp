/*
 * Rebuilds the UI's DrawList from the live canvases on each Build. Root canvases are walked in
 * sorting order, each tree depth first, with opacity multiplied on the way down, so parents lie
 * under their children and later siblings over earlier ones. Images become quads or pies, and text
 * becomes runs placed by their top-left point. All steps append to `list_`, so the order of calls
 * is the drawing order, and `drawn_` gathers the objects that passed the visibility checks.
 */
#include "platform/render/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Resources.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/RenderSettings.h"

namespace sv {
namespace {

constexpr float kPi = 3.14159265358979f;

// The opacity at `go`: its own groups, times the parents' unless one of them ignores them.
float GroupAlpha(const GameObject& go, float parentAlpha) {
    const CanvasGroup* group = go.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->enabled()) {
        return parentAlpha;
    }
    // With a parent at 0.5 and a group at 0.5 this is 0.25, or 0.5 when the group ignores its
    // parents.
    return group->ignoreParentGroups ? group->alpha() : parentAlpha * group->alpha();
}

template <class T>
const T* Enabled(const GameObject& go) {
    const T* component = go.GetComponent<T>();
    return component != nullptr && component->enabled() ? component : nullptr;
}

// The start of a radial fill, as an angle from the centre (counter-clockwise from +x).
float RadialStart(int origin) {
    switch (origin) {
        case FillOrigin::RadialRight: return 0.0f;
        case FillOrigin::RadialTop: return kPi * 0.5f;
        case FillOrigin::RadialLeft: return kPi;
        default: return -kPi * 0.5f;
    }
}

// Where the ray from the rect's centre at `angle` leaves the unit square, in (u, v).
DrawPoint SquareEdge(float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // Stretches the ray until its longer component reaches 0.5: at 45° both are 0.707, giving the
    // corner (1, 1). The longer component is at least about 0.707, so the division is never by
    // zero.
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

}  // namespace

const DrawList& UiDrawListBuilder::Build() {
    list_.Clear();
    drawn_.clear();
    roots_.clear();
    for (const Canvas* canvas : Canvas::allCanvases()) {
        // Nested canvases are skipped here, as BuildTree reaches them through their root.
        if (canvas->isRootCanvas()) {
            roots_.push_back(canvas->gameObject());
        }
    }
    // Stable, so canvases of equal order keep their place in the canvas list.
    std::stable_sort(roots_.begin(), roots_.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    for (const GameObject* root : roots_) {
        if (root->activeInHierarchy()) {
            // Groups above the canvas object still dim it, though the walk starts below them.
            const Transform* parent = root->transform()->parent();
            BuildTree(*root, parent != nullptr ? CanvasGroup::EffectiveAlpha(*parent->gameObject())
                                               : 1.0f);
        }
    }
    return list_;
}

void UiDrawListBuilder::BuildTree(const GameObject& go, float parentAlpha) {
    const float alpha = GroupAlpha(go, parentAlpha);
    const auto* rect = dynamic_cast<const RectTransform*>(go.transform());
    const Mask* mask = Enabled<Mask>(go);
    if (rect != nullptr) {
        const auto corners = rect->GetWorldCorners();  // BL, TL, TR, BR
        // A corner and two edge vectors, bottom left to bottom right and bottom left to top left,
        // so a rotated rect keeps its shape.
        const Quad quad{corners[0].x,
                        corners[0].y,
                        corners[3].x - corners[0].x,
                        corners[3].y - corners[0].y,
                        corners[1].x - corners[0].x,
                        corners[1].y - corners[0].y};
        if (const Image* image = Enabled<Image>(go); image != nullptr && (!mask || mask->showMaskGraphic)) {
            DrawImage(*image, quad, alpha);
        }
        if (const Text* text = Enabled<Text>(go)) {
            AddTextRuns(*text, *rect, quad, alpha);
        }
    }
    // Pushed after the object's own image and text, so the mask clips the children only.
    if (mask != nullptr && rect != nullptr) {
        const Rect r = rect->screenRect();
        list_.PushClip({r.x, r.y, r.width, r.height});
    }
    for (const Transform* child : go.transform()->children()) {
        // Own state is enough, since Build checked the root and each step down checks one more
        // level.
        if (child->gameObject()->activeSelf()) {
            BuildTree(*child->gameObject(), alpha);
        }
    }
    // Same condition as the push, which keeps the clips paired.
    if (mask != nullptr && rect != nullptr) {
        list_.PopClip();
    }
}

void UiDrawListBuilder::DrawImage(const Image& image, const Quad& quad, float alpha) {
    Color color = image.color();
    std::int32_t texture = -1;
    if (const Sprite* sprite = image.sprite().get()) {
        // Without a file there is no picture, so the sprite's own colour tints the flat quad.
        if (sprite->file.empty()) {
            color = color * sprite->color;
        } else {
            texture = TextureOf(sprite->file);
        }
    }
    const DrawColor drawn = ToDrawColor(color, alpha);
    if (drawn.a == 0) {
        return;
    }
    drawn_.push_back(image.gameObject());
    if (image.type != ImageType::Filled) {
        AddQuad(quad, 0, 0, 1, 1, drawn, texture);
        return;
    }
    const float f = image.fillAmount();
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            // A fill of 0.25 from the right covers u 0.75 to 1. The texture is cut to the same
            // part, not squeezed.
            image.fillOrigin == FillOrigin::Right ? AddQuad(quad, 1 - f, 0, 1, 1, drawn, texture)
                                                  : AddQuad(quad, 0, 0, f, 1, drawn, texture);
            break;
        case FillMethod::Vertical:
            image.fillOrigin == FillOrigin::Top ? AddQuad(quad, 0, 1 - f, 1, 1, drawn, texture)
                                                : AddQuad(quad, 0, 0, 1, f, drawn, texture);
            break;
        case FillMethod::Radial360:
            AddRadial(image, quad, drawn, texture);
            break;
    }
}

void UiDrawListBuilder::AddQuad(const Quad& quad, float u0, float v0, float u1, float v1,
                                DrawColor color, std::int32_t texture) {
    if (u1 <= u0 || v1 <= v0) {
        return;
    }
    // Texture rows run from the top while v runs from the bottom, hence 1 - v.
    const DrawVertex corners[4] = {{quad.At(u0, v0), color, {u0, 1 - v0}},
                                   {quad.At(u1, v0), color, {u1, 1 - v0}},
                                   {quad.At(u1, v1), color, {u1, 1 - v1}},
                                   {quad.At(u0, v1), color, {u0, 1 - v1}}};
    list_.AddConvex(corners, 4, texture);
}

// A pie from the centre: the fill's arc cut at the rect's corners, so each piece is exact.
void UiDrawListBuilder::AddRadial(const Image& image, const Quad& quad, DrawColor color,
                                  std::int32_t texture) {
    const float sweep = image.fillAmount() * 2.0f * kPi;
    if (sweep <= 0.0f) {
        return;
    }
    const float start = RadialStart(image.fillOrigin);
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    const auto vertex = [&](DrawPoint uv) {
        return DrawVertex{quad.At(uv.x, uv.y), color, {uv.x, 1 - uv.y}};
    };
    const DrawVertex centre = vertex({0.5f, 0.5f});
    float done = 0.0f;
    DrawPoint from = SquareEdge(start);
    while (done < sweep) {
        // The next corner along the way (corners sit at 45° + k·90°), or the end.
        const float angle = start + sign * done;
        const float quarter = kPi * 0.5f;
        // Angle past the last corner, within one quarter. The second fmod handles negative angles:
        // -90° gives -135°, then -45°, then 45°.
        const float offset = std::fmod(std::fmod(angle - kPi * 0.25f, quarter) + quarter, quarter);
        float step = sign < 0 ? offset : quarter - offset;
        // Already on a corner: without a full quarter the step would be zero and the loop would
        // not end.
        if (step < 1e-5f) {
            step = quarter;
        }
        // A quarter fill clockwise from the top takes 45° to the corner (1, 1), then the remaining
        // 45°: two triangles.
        step = std::min(step, sweep - done);
        done += step;
        const DrawPoint to = SquareEdge(start + sign * done);
        list_.AddTriangle(centre, vertex(from), vertex(to), texture);
        from = to;
    }
}

void UiDrawListBuilder::AddTextRuns(const Text& text, const RectTransform& rect, const Quad& quad,
                                 float alpha) {
    const DrawColor color = ToDrawColor(text.color(), alpha);
    const ParsedText& parsed = text.parsedText();
    if (color.a == 0 || parsed.characters.empty()) {
        return;
    }
    const Rect area = rect.rect();
    const float width = area.width != 0.0f ? area.width : 1.0f;
    const float height = area.height != 0.0f ? area.height : 1.0f;
    const auto toScreen = [&](float x, float y) {
        return quad.At((x - area.x) / width, (y - area.y) / height);
    };
    // Screen length of the rect's left edge per layout unit: 100 units shown 200 pixels high give
    // 2, so size 20 draws at 40.
    const float pixelsPerUnit = std::hypot(quad.vx, quad.vy) / height;
    const TextLayout layout = text.Layout();
    const std::int32_t font = list_.FontId(text.face().path());
    drawn_.push_back(text.gameObject());

    DrawText run{{}, font, text.fontSize * pixelsPerUnit, {}, color};
    float runBottom = 0.0f;
    const auto flush = [&] {
        if (!run.utf8.empty()) {
            // AddText takes its own copy, so `run` keeps font, size and colour for the next piece.
            list_.AddText(run);
            run.utf8.clear();
        }
    };
    for (std::size_t i = 0; i < parsed.characters.size() && i < layout.boxes.size(); ++i) {
        const ParsedText::Character& c = parsed.characters[i];
        const Rect& box = layout.boxes[i];
        // A run is one unbroken line: a sprite, a newline or a box with another bottom edge ends
        // it. For the first character the run is still empty, so the flush adds nothing.
        if (c.spriteIndex >= 0 || c.code == U'\n' || box.y != runBottom) {
            flush();
        }
        if (c.spriteIndex >= 0) {
            // Inline sprites show as small boxes of the text's colour.
            const float inset = box.width * 0.15f;
            const DrawPoint a = toScreen(box.x + inset, box.y + inset);
            const DrawPoint b = toScreen(box.xMax() - inset, box.yMax() - inset);
            list_.AddRect({a.x, a.y, b.x - a.x, b.y - a.y}, color);
            continue;
        }
        if (c.code == U'\n') {
            continue;
        }
        // Only the first character places the run; later ones add text alone.
        if (run.utf8.empty()) {
            runBottom = box.y;
            run.topLeft = toScreen(box.x, box.yMax());
        }
        AppendUtf8(run.utf8, c.code);
    }
    flush();
}

std::int32_t UiDrawListBuilder::TextureOf(const std::string& file) {
    if (const auto it = textures_.find(file); it != textures_.end()) {
        return it->second;
    }
    // Ids outlive Clear, which keeps the texture table, so this cache stays valid between frames.
    const std::int32_t id = list_.TextureId((Resources::assetsRoot() / file).string());
    textures_.emplace(file, id);
    return id;
}

}  // namespace sv
