/*
 * Keeps one table of terms for the whole program, filled on the first lookup from a JSON asset
 * whose nested objects are flattened into slash-separated keys. Reload just empties it and clears
 * the loaded flag, which makes the next lookup read the asset again. JSON errors are logged, not
 * thrown to the caller.
 */
#include "platform/engine/ui/LocalizationManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

namespace sv {

struct LocalizationManager::State {
    bool loaded = false;
    std::unordered_map<std::string, std::string> terms;
};

LocalizationManager::State& LocalizationManager::state() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static State s;
    return s;
}

namespace {

// Runs during static initialisation. The first callback is empty; the entry serves to hand Reload
// to the player loop.
const bool registered = [] {
    PlayerLoop::AddSystem(
        FramePhase::EndOfFrame, LoopOrder::Destroy + 10, "Localization", [] {},
        &LocalizationManager::Reload);
    return true;
}();

void Flatten(const nlohmann::json& object, const std::string& prefix,
             std::unordered_map<std::string, std::string>& terms) {
    for (const auto& [key, value] : object.items()) {
        // A flat "A/b" beside a nested "A" holding "b" gives the same term twice; keys come in
        // sorted order, so the flat one is read later and wins.
        const std::string term = prefix.empty() ? key : prefix + "/" + key;
        if (value.is_object()) {
            Flatten(value, term, terms);
        } else if (value.is_string()) {
            terms[term] = value.get<std::string>();
        } else {
            Debug::LogWarning(fmt::format("Localization term \"{}\" is not a text; skipped", term));
        }
    }
}

}  // namespace

void LocalizationManager::Load(State& s) {
    // Set before reading, so a missing or broken table is reported once and not at every lookup.
    s.loaded = true;
    s.terms.clear();
    const auto* table = Resources::Load<TextAsset>(kTablePath);
    if (table == nullptr) {
        Debug::LogError(fmt::format("Localization table \"{}\" not found", kTablePath));
        return;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(table->text());
        if (!json.is_object()) {
            Debug::LogError(
                fmt::format("Localization table \"{}\" is not a JSON object", kTablePath));
            return;
        }
        Flatten(json, "", s.terms);
    } catch (const nlohmann::json::exception& e) {
        s.terms.clear();
        Debug::LogError(
            fmt::format("Localization table \"{}\" is broken: {}", kTablePath, e.what()));
    }
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& translation) {
    State& s = state();
    if (!s.loaded) {
        Load(s);
    }
    const auto it = s.terms.find(std::string(term));
    if (it == s.terms.end()) {
        return false;
    }
    translation = it->second;
    return true;
}

// An unknown term and one with an empty text look the same here; TryGetTranslation tells them
// apart.
std::string LocalizationManager::GetTranslation(std::string_view term) {
    std::string text;
    TryGetTranslation(term, text);
    return text;
}

void LocalizationManager::Reload() {
    State& s = state();
    s.loaded = false;
    s.terms.clear();
}

}  // namespace sv
