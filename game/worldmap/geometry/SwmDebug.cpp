/*
 * Keeps debug spheres and lines in four static maps, split by shape and by whether the key is a
 * colour or an index. The Add overloads append to the list under their key, Clear filters the
 * lists by kind, and the draw methods walk them and pass matching items to the given drawer.
 * Stored positions are untransformed; offset and scale are applied at draw time, so one store can
 * be drawn at several places or sizes.
 */
#include "game/worldmap/geometry/SwmDebug.h"

#include <algorithm>

namespace sv {
namespace {

// Appends through the pointer that Find returns, so an existing list grows in place and its key
// keeps its position in the map.
template <class Map, class Key, class Item>
void AddToList(Map& map, const Key& key, const Item& item) {
    if (auto* items = map.Find(key)) {
        items->push_back(item);
    } else {
        map.Set(key, std::vector<Item>{item});
    }
}

template <class Map>
void RemoveKinds(Map& map, DebugItemType mask) {
    for (auto it = map.begin(); it != map.end();) {
        std::erase_if(it->second, [mask](const auto& item) { return Overlaps(item.kinds, mask); });
        // Erase hands back the following iterator, so the walk goes on from there; advancing the
        // erased one would be invalid.
        it = it->second.empty() ? map.Erase(it) : std::next(it);
    }
}

// The scale applies to the point and not to the offset: point (1,2,3) with scale 2 on each axis
// and offset (10,0,0) lands at (12,4,6).
Vector3 Place(const Vector3& offset, const Vector3& scale, const Vector3& p) {
    return offset + Vector3::Scale(p, scale);
}

// Sets the colour once per key and then draws that key's list. Because a negative argument
// switches the filter off, items stored under a negative key are drawn only in that mode.
template <class Map, class DrawItem>
void DrawIndexed(const Map& map, IDebugDraw& draw, std::int32_t colorIndex, DrawItem drawItem) {
    for (const auto& [key, items] : map) {
        if (colorIndex >= 0 && key != colorIndex)
            continue;
        draw.SetColor(SwmDebug::RandomColor(key));
        for (const auto& item : items)
            drawItem(item);
    }
}

template <class Map, class DrawItem>
void DrawColored(const Map& map, IDebugDraw& draw, DrawItem drawItem) {
    for (const auto& [color, items] : map) {
        draw.SetColor(color);
        for (const auto& item : items)
            drawItem(item);
    }
}

}  // namespace

// The order matters: RandomColor uses the index as a position in this table, so reordering it
// recolours index-keyed items.
const std::array<Color, 7> SwmDebug::Colors = {Color::white(), Color::cyan(), Color::magenta(),
                                               Color::green(), Color::red(),  Color::blue(),
                                               Color::yellow()};

SwmDebug::ByColor<SwmDebug::SphereItem> SwmDebug::spheresByColor_;
SwmDebug::ByIndex<SwmDebug::SphereItem> SwmDebug::spheresByIndex_;
SwmDebug::ByColor<SwmDebug::LineItem> SwmDebug::linesByColor_;
SwmDebug::ByIndex<SwmDebug::LineItem> SwmDebug::linesByIndex_;

void SwmDebug::Add(const Vector3& position, DebugItemType kinds, std::optional<Color> color,
                   float size) {
    AddToList(spheresByColor_, color.value_or(Color::white()), SphereItem{position, kinds, size});
}

void SwmDebug::Add(const Vector3& a, const Vector3& b, DebugItemType kinds,
                   std::optional<Color> color) {
    AddToList(linesByColor_, color.value_or(Color::white()), LineItem{a, b, kinds});
}

void SwmDebug::Add(const std::pair<Vector3, Vector3>& line, DebugItemType kinds,
                   std::optional<Color> color) {
    Add(line.first, line.second, kinds, color);
}

// Stores the index itself; its colour is looked up when drawing, which lets the draw methods
// select a single index.
void SwmDebug::Add(const Vector3& position, DebugItemType kinds, std::int32_t colorIndex,
                   float size) {
    AddToList(spheresByIndex_, colorIndex, SphereItem{position, kinds, size});
}

void SwmDebug::Add(const Vector3& a, const Vector3& b, DebugItemType kinds,
                   std::int32_t colorIndex) {
    AddToList(linesByIndex_, colorIndex, LineItem{a, b, kinds});
}

void SwmDebug::Add(const std::pair<Vector3, Vector3>& line, DebugItemType kinds,
                   std::int32_t colorIndex) {
    Add(line.first, line.second, kinds, colorIndex);
}

void SwmDebug::Clear(DebugItemType mask) {
    // The full mask skips the per-item test, so even items whose kinds overlap no mask are
    // dropped.
    if (mask == DebugItemType::All) {
        ClearAll();
        return;
    }
    RemoveKinds(spheresByColor_, mask);
    RemoveKinds(spheresByIndex_, mask);
    RemoveKinds(linesByColor_, mask);
    RemoveKinds(linesByIndex_, mask);
}

void SwmDebug::ClearAll() {
    spheresByColor_.Clear();
    spheresByIndex_.Clear();
    linesByColor_.Clear();
    linesByIndex_.Clear();
}

// A fixed lookup, so an index gets the same colour on each call. The second modulo brings negative
// indices into range: 9 gives entry 2, and -1 gives (-1 + 7) % 7 = 6.
Color SwmDebug::RandomColor(std::int32_t index) {
    const std::int32_t n = static_cast<std::int32_t>(Colors.size());
    return Colors[static_cast<std::size_t>(((index % n) + n) % n)];
}

void SwmDebug::DrawAll(IDebugDraw& draw, const Vector3& offset, const Vector3& scale,
                       DebugItemType mask, std::int32_t colorIndex) {
    DrawSphereGizmos(draw, offset, scale, mask, colorIndex);
    DrawLineGizmos(draw, offset, scale, mask, colorIndex);
}

void SwmDebug::DrawSphereGizmos(IDebugDraw& draw, const Vector3& offset, const Vector3& scale,
                                DebugItemType mask, std::int32_t colorIndex) {
    // The radius is not scaled: markers keep their size on a scaled planet.
    const auto drawItem = [&](const SphereItem& item) {
        if (Overlaps(item.kinds, mask))
            draw.DrawSphere(Place(offset, scale, item.position), item.size);
    };
    // Colour-keyed items have no index, so colorIndex does not filter them; they are drawn for any
    // value of it.
    DrawColored(spheresByColor_, draw, drawItem);
    DrawIndexed(spheresByIndex_, draw, colorIndex, drawItem);
}

void SwmDebug::DrawLineGizmos(IDebugDraw& draw, const Vector3& offset, const Vector3& scale,
                              DebugItemType mask, std::int32_t colorIndex) {
    // Both ends go through the same placement, so lines stay attached to spheres drawn with the
    // same offset and scale.
    const auto drawItem = [&](const LineItem& item) {
        if (Overlaps(item.kinds, mask))
            draw.DrawLine(Place(offset, scale, item.a), Place(offset, scale, item.b));
    };
    DrawColored(linesByColor_, draw, drawItem);
    DrawIndexed(linesByIndex_, draw, colorIndex, drawItem);
}

}  // namespace sv
