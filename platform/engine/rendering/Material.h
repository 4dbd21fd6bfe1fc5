#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/math/Color.h"
#include "platform/engine/rendering/Texture.h"

namespace sv {

// Named shader properties (floats, colours, textures) by id. Renderers share one material
// until code asks for their own instance.
class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value);
    // 0 when the property was never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetColor(std::string_view name, const Color& value);
    // Transparent black when the property was never set.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;

    void SetTexture(int id, std::shared_ptr<Texture> texture) {
        textures_[id] = std::move(texture);
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // "_Color" and "_MainTex".
    Color color() const;
    void SetColor(const Color& value);
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    void CopyPropertiesFromMaterial(const Material& other);

private:
    std::string name_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace sv
