/*
 * Collects a frame as flat vertex and text arrays plus an ordered command list that points into
 * them by index. Shapes all reduce to AddTriangles, which merges neighbouring batches, while text
 * and clips each add a command of their own. Picture and font files become ids through Intern.
 */
#include "platform/render/DrawList.h"

namespace sv {

void DrawList::AddTriangles(const DrawVertex* vertices, std::size_t count, std::int32_t texture) {
    if (count < 3) {
        return;
    }
    // Drops vertices that make no full triangle: 7 becomes 6.
    count -= count % 3;
    // Merging needs the last command to be triangles of this texture whose range ends at the
    // array's end, as first 0 and count 6 do with 6 vertices. A text or clip command in between
    // forces a new one, which keeps the drawing order.
    const bool extends = !commands_.empty() && commands_.back().kind == DrawKind::Triangles &&
                         commands_.back().texture == texture &&
                         commands_.back().first + commands_.back().count == vertices_.size();
    if (extends) {
        commands_.back().count += static_cast<std::uint32_t>(count);
    } else {
        DrawCommand command;
        command.first = static_cast<std::uint32_t>(vertices_.size());
        command.count = static_cast<std::uint32_t>(count);
        command.texture = texture;
        commands_.push_back(command);
    }
    // Comes last, since the code above needs the size before the insertion.
    vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                           std::int32_t texture) {
    const DrawVertex corners[3] = {a, b, c};
    AddTriangles(corners, 3, texture);
}

void DrawList::AddConvex(const DrawVertex* corners, std::size_t count, std::int32_t texture) {
    // Four corners give (0, 1, 2) and (0, 2, 3); fewer than three give nothing.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        AddTriangle(corners[0], corners[i], corners[i + 1], texture);
    }
}

void DrawList::AddRect(const DrawRect& rect, DrawColor color) {
    const float x1 = rect.x + rect.width;
    const float y1 = rect.y + rect.height;
    const DrawVertex corners[4] = {{{rect.x, rect.y}, color, {0, 1}},
                                   {{x1, rect.y}, color, {1, 1}},
                                   {{x1, y1}, color, {1, 0}},
                                   {{rect.x, y1}, color, {0, 0}}};
    AddConvex(corners, 4);
}

void DrawList::AddText(DrawText text) {
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.first = static_cast<std::uint32_t>(texts_.size());
    command.count = 1;
    commands_.push_back(command);
    texts_.push_back(std::move(text));
}

void DrawList::PushClip(const DrawRect& rect) {
    DrawCommand command;
    command.kind = DrawKind::PushClip;
    command.clip = rect;
    commands_.push_back(command);
}

void DrawList::PopClip() {
    DrawCommand command;
    command.kind = DrawKind::PopClip;
    commands_.push_back(command);
}

std::int32_t DrawList::TextureId(const std::string& file) {
    return Intern(file, textures_, textureIds_);
}

std::int32_t DrawList::FontId(const std::string& file) {
    return Intern(file, fonts_, fontIds_);
}

std::int32_t DrawList::Intern(const std::string& file, std::vector<std::string>& table,
                              std::unordered_map<std::string, std::int32_t>& ids) {
    if (const auto it = ids.find(file); it != ids.end()) {
        return it->second;
    }
    // The id is the file's index in the table, so entries must stay in place.
    const auto id = static_cast<std::int32_t>(table.size());
    table.push_back(file);
    ids.emplace(file, id);
    return id;
}

}  // namespace sv
