#include "app/autopilot/PlayState.h"

#include <fstream>
#include <optional>

#include "platform/engine/Time.h"
#include "platform/store/ISaveStore.h"

namespace sv {

nlohmann::json PlayState(const ISaveStore& store) {
    nlohmann::json records = nlohmann::json::object();
    for (const std::string& key : store.Keys()) {
        const std::optional<std::string> text = store.LoadText(key);
        if (!text) {
            continue;
        }
        nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
        records[key] = value.is_discarded() ? nlohmann::json(*text) : std::move(value);
    }
    return {{"frames", Time::frameCount()}, {"records", std::move(records)}};
}

bool WritePlayState(const std::filesystem::path& path, const ISaveStore& store, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << PlayState(store).dump(2) << '\n';
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace sv
