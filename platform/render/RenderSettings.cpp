/*
 * Loads the drawing settings from JSON over built-in defaults and converts engine colours to the
 * draw list's bytes. Read copies the keys it finds into a fresh object and throws on values it
 * rejects; Load then either takes the whole object or logs the error and keeps the defaults.
 */
#include "platform/render/RenderSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/rendering/RenderingManifests.h"

namespace sv {
namespace {

// The colours by their key in the file.
constexpr std::pair<const char*, Color RenderSettings::*> kColors[] = {
    {"background", &RenderSettings::background}, {"ground", &RenderSettings::ground},
    {"grid", &RenderSettings::grid},             {"solid", &RenderSettings::solid},
    {"trigger", &RenderSettings::trigger},       {"player", &RenderSettings::player},
    {"building", &RenderSettings::building},     {"tagYellow", &RenderSettings::tagYellow},
    {"tagGrey", &RenderSettings::tagGrey},       {"projectile", &RenderSettings::projectile},
    {"zone", &RenderSettings::zone},             {"healthBack", &RenderSettings::healthBack},
    {"healthFill", &RenderSettings::healthFill}, {"label", &RenderSettings::label},
};

// A missing key leaves `out` at its default; a value that cannot be converted throws, which Load
// catches.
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
        // Checked after both reads, so a file naming only one size is tested with the other's
        // default.
        if (s.windowWidth <= 0 || s.windowHeight <= 0) {
            throw std::invalid_argument("window: a size is more than 0");
        }
    }
    for (const auto& [key, member] : kColors) {
        if (json.contains(key)) {
            s.*member = ParseHexColor(json.at(key).get<std::string>());
        }
    }
    ReadNumber(json, "gridSpacing", s.gridSpacing);
    ReadNumber(json, "gridLineWidth", s.gridLineWidth);
    ReadNumber(json, "groundExtent", s.groundExtent);
    if (s.gridSpacing <= 0.0f || s.groundExtent <= 0.0f) {
        throw std::invalid_argument("gridSpacing and groundExtent are more than 0");
    }
    if (json.contains("light")) {
        const auto v = json.at("light").get<std::vector<float>>();
        if (v.size() != 3) {
            throw std::invalid_argument("light: [x, y, z]");
        }
        s.light = {v[0], v[1], v[2]};
    }
    ReadNumber(json, "ambient", s.ambient);
    if (json.contains("teams")) {
        // The file's list replaces the default teams rather than adding to them; an empty array
        // leaves none, and TeamColor then falls back to `solid`.
        s.teams.clear();
        for (const auto& team : json.at("teams")) {
            s.teams.push_back(ParseHexColor(team.get<std::string>()));
        }
    }
}

}  // namespace

const Color& RenderSettings::TeamColor(int team) const {
    if (teams.empty()) {
        return solid;
    }
    // Out-of-range numbers take the nearest entry: with two teams, -1 gives index 0 and 5 gives
    // index 1.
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
        // A file that cannot be opened is no error: defaults, without a log entry.
        return settings;
    }
    try {
        // Filled apart from `settings`, so an exception halfway leaves no mix of read and default
        // values.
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
        // Adding 0.5 before the cast rounds to nearest: 0.5 gives 128. Clamping first keeps the
        // result within 0 to 255.
        return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * opacity)};
}

}  // namespace sv
