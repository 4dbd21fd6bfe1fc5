/*
 * Stores shader properties in three maps, for floats, colours and textures, keyed by the ids
 * Shader::PropertyToID hands out. Overloads taking a name turn it into an id and forward to the id
 * overloads, so a caller that keeps the id skips that lookup. Getters never insert: an absent id
 * reads as a default and stays absent.
 */
#include "platform/engine/rendering/Material.h"

#include "platform/engine/rendering/Shader.h"

namespace sv {
namespace {

// Looked up on first use, so no start-up order can read them unset.
int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace

bool Material::HasProperty(int id) const {
    // Setters don't check the other maps, so one id may sit in several; a hit in one is enough.
    return floats_.count(id) > 0 || colors_.count(id) > 0 || textures_.count(id) > 0;
}
bool Material::HasProperty(std::string_view name) const {
    // Asking about a new name still gives it an id, even though the answer is false.
    return HasProperty(Shader::PropertyToID(name));
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(int id) const {
    const auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color Material::GetColor(int id) const {
    const auto it = colors_.find(id);
    return it == colors_.end() ? Color::clear() : it->second;
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

Color Material::color() const {
    // Unset reads as white here, but as clear through GetColor with the same id.
    return colors_.count(ColorId()) > 0 ? colors_.at(ColorId()) : Color::white();
}
void Material::SetColor(const Color& value) {
    SetColor(ColorId(), value);
}
std::shared_ptr<Texture> Material::mainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(MainTexId(), std::move(texture));
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Each map is replaced whole, so properties missing from `other` disappear here. The name
    // stays, and textures are shared by pointer.
    floats_ = other.floats_;
    colors_ = other.colors_;
    textures_ = other.textures_;
}

}  // namespace sv
