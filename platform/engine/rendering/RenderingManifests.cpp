/*
 * Turns manifest entries for textures, sprites and meshes into asset factories. Each Register
 * function hands RegisterManifest a callback that reads and checks an entry's fields, throwing
 * std::invalid_argument on a bad value, and returns a factory that builds the asset later.
 * Textures and meshes are built once per entry and captured, so their factories wrap the same
 * object at each call; a sprite is copied afresh and finds its texture only when its factory runs.
 */
#include "platform/engine/rendering/RenderingManifests.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/AssetManifest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/MeshAsset.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/rendering/TextureAsset.h"

namespace sv {

namespace {

// Returns -1 for a character that is no hex digit, so callers must test before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The fallback goes through the same check as a value from the manifest, so it must be positive
// too.
int PositiveSize(const nlohmann::json& fields, const char* key, int fallback) {
    const int size = ManifestField<int>(fields, key, fallback);
    if (size <= 0) {
        throw std::invalid_argument(std::string(key) + ": a size is more than 0");
    }
    return size;
}

// A picture file named relative to the assets folder, never outside it.
std::string PngFile(const std::string& file) {
    const std::filesystem::path path(file);
    // Compares whole path components: "a/../b.png" is refused, while "a..b.png" passes because its
    // dots are part of a name.
    bool climbs = false;
    for (const auto& part : path) {
        climbs = climbs || part == "..";
    }
    // The extension test is case-sensitive, so "panel.PNG" is refused.
    if (file.empty() || path.is_absolute() || climbs || path.extension() != ".png") {
        throw std::invalid_argument("png: \"" + file + "\" is not a .png below the assets folder");
    }
    // Checked while the entry is read, so a missing picture shows up before the sprite is loaded.
    if (!std::filesystem::is_regular_file(Resources::assetsRoot() / path)) {
        throw std::invalid_argument("png: no file \"" + file + "\"");
    }
    return file;
}

std::shared_ptr<Mesh> MakeBox(std::string name, const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    const Vector3 h{size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    // The corner number's bits choose the signs of x, y and z: corner 5 (binary 101) is (+h.x,
    // -h.y, +h.z). The face table below relies on this numbering.
    for (int corner = 0; corner < 8; ++corner) {
        mesh->vertices.push_back(
            {corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z});
    }
    // Two triangles per face, wound outwards.
    constexpr std::array<std::uint32_t, 36> kFaces{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6,
                                                   0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7,
                                                   0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    mesh->triangles.assign(kFaces.begin(), kFaces.end());
    // Faces share the 8 corners, so each corner gets one blended normal, not one per face.
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

Color ParseHexColor(const std::string& text) {
    // Passing only lengths 7 and 9 guarantees whole digit pairs after the '#', so text[i + 2]
    // below stays in range.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw std::invalid_argument("color: \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
    }
    // Alpha starts at 1 and is overwritten only by the nine-character form.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument("color: \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
        }
        // "#FF8000" gives 255/255 = 1 at i = 0, 128/255 = about 0.502 at i = 2 and 0 at i = 4; i /
        // 2 is the channel.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<std::string> RegisterTextureManifest(std::string_view manifestPath) {
    return RegisterManifest(
        manifestPath, "textures", [](const ManifestEntry& entry) -> AssetFactory {
            auto texture = std::make_shared<Texture>();
            texture->name = ManifestField<std::string>(entry.fields, "name", entry.path);
            texture->width = PositiveSize(entry.fields, "width", 256);
            texture->height = PositiveSize(entry.fields, "height", 256);
            // Capturing the shared_ptr keeps the texture alive as long as the factory exists.
            return [texture] { return TextureAsset::Make(texture); };
        });
}

std::vector<std::string> RegisterSpriteManifest(std::string_view manifestPath) {
    return RegisterManifest(
        manifestPath, "sprites", [](const ManifestEntry& entry) -> AssetFactory {
            // Serves as the template the factory captures by value; the fields are checked here,
            // once, not at each load.
            Sprite sprite;
            sprite.name = ManifestField<std::string>(entry.fields, "name", entry.path);
            sprite.size = {static_cast<float>(PositiveSize(entry.fields, "width", 100)),
                           static_cast<float>(PositiveSize(entry.fields, "height", 100))};
            sprite.pixelsPerUnit = ManifestField<float>(entry.fields, "pixelsPerUnit", 100.0f);
            if (entry.fields.contains("color")) {
                sprite.color = ParseHexColor(entry.fields.at("color").get<std::string>());
            }
            if (entry.fields.contains("png")) {
                sprite.file = PngFile(entry.fields.at("png").get<std::string>());
            }
            const std::string texturePath = ManifestField<std::string>(entry.fields, "texture", "");
            // The texture is looked up inside the factory, so a sprite can be registered before
            // the texture it names.
            return [sprite, texturePath, path = entry.path]() -> std::unique_ptr<Object> {
                // A new copy for each call, so setting the texture below leaves the captured
                // template unchanged.
                auto made = std::make_shared<Sprite>(sprite);
                if (!texturePath.empty()) {
                    const auto* texture = Resources::Load<TextureAsset>(texturePath);
                    if (texture == nullptr) {
                        Debug::LogError("Sprite \"" + path + "\": no texture \"" + texturePath +
                                        "\"");
                        // A texture that was named but can't be loaded fails the whole sprite; an
                        // empty path just leaves the sprite without one.
                        return nullptr;
                    }
                    made->texture = texture->texture;
                }
                auto asset = SpriteAsset::Make(std::move(made));
                asset->SetName(sprite.name);
                return asset;
            };
        });
}

std::vector<std::string> RegisterMeshManifest(std::string_view manifestPath) {
    return RegisterManifest(manifestPath, "meshes", [](const ManifestEntry& entry) -> AssetFactory {
        const auto size =
            ManifestField<std::array<float, 3>>(entry.fields, "size", {1.0f, 1.0f, 1.0f});
        if (size[0] <= 0.0f || size[1] <= 0.0f || size[2] <= 0.0f) {
            throw std::invalid_argument("size: every side is more than 0");
        }
        auto mesh = MakeBox(ManifestField<std::string>(entry.fields, "name", entry.path),
                            {size[0], size[1], size[2]});
        return [mesh] { return MeshAsset::Make(mesh); };
    });
}

}  // namespace sv
