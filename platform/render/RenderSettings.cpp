#include "platform/render/RenderSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/rendering/RenderingManifests.h"

namespace sv {
namespace {

void ReadColor(const nlohmann::json& json, const char* key, Color& out) {
    if (json.contains(key)) {
        out = ParseHexColor(json.at(key).get<std::string>());
    }
}

template <class T>
void ReadNumber(const nlohmann::json& json, const char* key, T& out) {
    if (json.contains(key)) {
        out = json.at(key).get<T>();
    }
}

void Read(const nlohmann::json& json, RenderSettings& s) {
    if (json.contains("window")) {
        const nlohmann::json& window = json.at("window");
        ReadNumber(window, "width", s.windowWidth);
        ReadNumber(window, "height", s.windowHeight);
        if (s.windowWidth <= 0 || s.windowHeight <= 0) {
            throw std::invalid_argument("window: a size is more than 0");
        }
    }
    ReadColor(json, "background", s.background);
    ReadColor(json, "ground", s.ground);
    ReadColor(json, "grid", s.grid);
    ReadNumber(json, "gridSpacing", s.gridSpacing);
    ReadNumber(json, "gridLineWidth", s.gridLineWidth);
    ReadNumber(json, "groundExtent", s.groundExtent);
    if (s.gridSpacing <= 0.0f || s.groundExtent <= 0.0f) {
        throw std::invalid_argument("gridSpacing and groundExtent are more than 0");
    }
    ReadColor(json, "solid", s.solid);
    ReadColor(json, "trigger", s.trigger);
    if (json.contains("light")) {
        const auto v = json.at("light").get<std::vector<float>>();
        if (v.size() != 3) {
            throw std::invalid_argument("light: [x, y, z]");
        }
        s.light = {v[0], v[1], v[2]};
    }
    ReadNumber(json, "ambient", s.ambient);
    if (json.contains("teams")) {
        s.teams.clear();
        for (const auto& team : json.at("teams")) {
            s.teams.push_back(ParseHexColor(team.get<std::string>()));
        }
    }
    ReadColor(json, "player", s.player);
    ReadColor(json, "building", s.building);
    ReadColor(json, "tagYellow", s.tagYellow);
    ReadColor(json, "tagGrey", s.tagGrey);
    ReadColor(json, "projectile", s.projectile);
    ReadColor(json, "zone", s.zone);
    ReadColor(json, "healthBack", s.healthBack);
    ReadColor(json, "healthFill", s.healthFill);
    ReadColor(json, "label", s.label);
}

}  // namespace

const Color& RenderSettings::TeamColor(int team) const {
    if (teams.empty()) {
        return solid;
    }
    const std::size_t index = team < 0 ? 0 : static_cast<std::size_t>(team);
    return teams[index < teams.size() ? index : teams.size() - 1];
}

RenderSettings RenderSettings::Load() {
    return Load(Resources::assetsRoot() / kPath);
}

RenderSettings RenderSettings::Load(const std::filesystem::path& file) {
    RenderSettings settings;
    std::ifstream in(file);
    if (!in) {
        return settings;
    }
    try {
        RenderSettings read;
        Read(nlohmann::json::parse(in), read);
        settings = read;
    } catch (const std::exception& e) {
        Debug::LogError("Render settings \"" + file.string() + "\": " + e.what() +
                        "; the defaults are used");
    }
    return settings;
}

DrawColor ToDrawColor(const Color& color, float opacity) {
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * opacity)};
}

}  // namespace sv
