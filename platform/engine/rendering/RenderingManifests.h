#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace sv {

inline constexpr std::string_view kTextureManifest = "Textures/textures";
inline constexpr std::string_view kSpriteManifest = "Textures/sprites";
inline constexpr std::string_view kMeshManifest = "Meshes/meshes";

// Each registers one asset per manifest entry and returns the faults found, one line each.
// {"textures": [{"path", "name", "width", "height"}]}: TextureAsset.
std::vector<std::string> RegisterTextureManifest(std::string_view manifestPath = kTextureManifest);
// {"sprites": [{"path", "name", "texture" (a texture's path), "width", "height",
// "pixelsPerUnit", "color" ("#RRGGBB" or "#RRGGBBAA"), "png" (a file below the assets folder)}]}:
// SpriteAsset; the texture is looked up when the sprite is first loaded.
std::vector<std::string> RegisterSpriteManifest(std::string_view manifestPath = kSpriteManifest);
// {"meshes": [{"path", "name", "size" [x, y, z]}]}: MeshAsset, a box of that size around the
// origin (a stand-in shape until the model is drawn).
std::vector<std::string> RegisterMeshManifest(std::string_view manifestPath = kMeshManifest);

// "#RRGGBB" or "#RRGGBBAA"; anything else throws std::invalid_argument.
Color ParseHexColor(const std::string& text);

}  // namespace sv
