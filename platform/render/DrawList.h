#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Plain data only: the window module reads these without linking any engine library.
namespace sv {

struct DrawColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const DrawColor&) const = default;
};

// Screen pixels, origin bottom-left, y up, as the engine's screen points.
struct DrawPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct DrawRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct DrawVertex {
    DrawPoint position;
    DrawColor color;
    // Texture coordinates, origin top-left of the picture; ignored without a texture.
    DrawPoint uv;
};

enum class DrawKind : std::uint8_t {
    Triangles,  // `count` vertices from `first`, three per triangle
    Text,       // the text run at `first`
    PushClip,   // later commands draw only inside `clip` (and every clip pushed before)
    PopClip,
};

struct DrawCommand {
    DrawKind kind = DrawKind::Triangles;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    // A picture file of the list's texture table, or -1 for flat colour.
    std::int32_t texture = -1;
    DrawRect clip;
};

// One line of text: its top-left corner, the face file it is measured with and the pixel size.
struct DrawText {
    std::string utf8;
    std::int32_t font = 0;  // in the list's font table
    float pixelSize = 0.0f;
    DrawPoint topLeft;
    DrawColor color;
};

// What one frame draws, in order. Builders append; the backend only reads.
// The texture and font tables keep their entries across frames, so a file is named once.
class DrawList {
public:
    void Clear() {
        vertices_.clear();
        commands_.clear();
        texts_.clear();
    }

    // Flat or textured triangles; consecutive triangles of one texture share a command.
    void AddTriangles(const DrawVertex* vertices, std::size_t count, std::int32_t texture = -1);
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                     std::int32_t texture = -1);
    // A convex polygon as a fan from its first corner.
    void AddConvex(const DrawVertex* corners, std::size_t count, std::int32_t texture = -1);
    // An axis-aligned rectangle of one colour.
    void AddRect(const DrawRect& rect, DrawColor color);
    void AddText(DrawText text);
    void PushClip(const DrawRect& rect);
    void PopClip();

    // The id of a picture file (an absolute path), added on first use.
    std::int32_t TextureId(const std::string& file);
    std::int32_t FontId(const std::string& file);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawText>& texts() const { return texts_; }
    const std::vector<std::string>& textures() const { return textures_; }
    const std::vector<std::string>& fonts() const { return fonts_; }

private:
    static std::int32_t Intern(const std::string& file, std::vector<std::string>& table,
                               std::unordered_map<std::string, std::int32_t>& ids);

    std::vector<DrawVertex> vertices_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawText> texts_;
    std::vector<std::string> textures_;
    std::unordered_map<std::string, std::int32_t> textureIds_;
    std::vector<std::string> fonts_;
    std::unordered_map<std::string, std::int32_t> fontIds_;
};

}  // namespace sv
