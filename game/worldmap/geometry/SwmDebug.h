#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/worldmap/geometry/DebugItemType.h"
#include "game/worldmap/geometry/IDebugDraw.h"
#include "platform/collections/InsertionOrderedMap.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Exact-bits colour key: the engine's colour equality is approximate and cannot pair with a hash.
struct ColorExactHash {
    std::size_t operator()(const Color& c) const noexcept {
        std::size_t seed = 0;
        for (const float f : {c.r, c.g, c.b, c.a})
            seed ^= std::hash<float>{}(f) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
        return seed;
    }
};
struct ColorExactEqual {
    bool operator()(const Color& a, const Color& b) const {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
};

// The generator's markers (area centres, protected vertices, corners, border loops), kept in
// one process-wide store until cleared and drawn on request. Main thread only.
class SwmDebug {
public:
    struct SphereItem {
        Vector3 position;
        DebugItemType kinds = DebugItemType::None;
        float size = 0.0f;
    };
    struct LineItem {
        Vector3 a;
        Vector3 b;
        DebugItemType kinds = DebugItemType::None;
    };
    template <class Item>
    using ByColor = InsertionOrderedMap<Color, std::vector<Item>, ColorExactHash, ColorExactEqual>;
    template <class Item>
    using ByIndex = InsertionOrderedMap<std::int32_t, std::vector<Item>>;

    static const std::array<Color, 7> Colors;

    // No colour means white.
    static void Add(const Vector3& position, DebugItemType kinds, std::optional<Color> color,
                    float size);
    static void Add(const Vector3& a, const Vector3& b, DebugItemType kinds,
                    std::optional<Color> color = std::nullopt);
    static void Add(const std::pair<Vector3, Vector3>& line, DebugItemType kinds,
                    std::optional<Color> color = std::nullopt);
    static void Add(const Vector3& position, DebugItemType kinds, std::int32_t colorIndex,
                    float size);
    static void Add(const Vector3& a, const Vector3& b, DebugItemType kinds,
                    std::int32_t colorIndex);
    static void Add(const std::pair<Vector3, Vector3>& line, DebugItemType kinds,
                    std::int32_t colorIndex);

    // Removes every item that shares a kind with `mask` and every key left without items;
    // All empties the store.
    static void Clear(DebugItemType mask);
    static void ClearAll();

    static Color RandomColor(std::int32_t index);

    // Draws the items of the `mask` kinds at offset + position scaled axis by axis; a
    // negative `colorIndex` draws every index-keyed list, otherwise only that one.
    static void DrawAll(IDebugDraw& draw, const Vector3& offset, const Vector3& scale,
                        DebugItemType mask, std::int32_t colorIndex);
    static void DrawSphereGizmos(IDebugDraw& draw, const Vector3& offset, const Vector3& scale,
                                 DebugItemType mask, std::int32_t colorIndex);
    static void DrawLineGizmos(IDebugDraw& draw, const Vector3& offset, const Vector3& scale,
                               DebugItemType mask, std::int32_t colorIndex);

    static const ByColor<SphereItem>& SpheresByColor() { return spheresByColor_; }
    static const ByIndex<SphereItem>& SpheresByIndex() { return spheresByIndex_; }
    static const ByColor<LineItem>& LinesByColor() { return linesByColor_; }
    static const ByIndex<LineItem>& LinesByIndex() { return linesByIndex_; }

private:
    static ByColor<SphereItem> spheresByColor_;
    static ByIndex<SphereItem> spheresByIndex_;
    static ByColor<LineItem> linesByColor_;
    static ByIndex<LineItem> linesByIndex_;
};

}  // namespace sv
