/*
 * Gathers the state of a run into one JSON object and writes it to a file. WritePlayState dumps
 * what PlayState builds; PlayState reads the save store key by key, then adds the clock and the
 * soldier's block when there are any. Nothing is kept between calls.
 */
#include "app/autopilot/PlayState.h"

#include <fstream>
#include <optional>

#include <cmath>

#include "game/core/app/RunningGame.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Time.h"
#include "platform/store/IClock.h"
#include "platform/store/ISaveStore.h"

namespace sv {
namespace {

// The soldier of the level in play as it stands, equipment included; baseMaxHealth is his
// maximum health without the health his boosts added.
nlohmann::json PlayerBlock() {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    const auto player = units ? units->GetPlayer() : nullptr;
    const auto* soldier = player && player->gameObjectRef
                              ? player->gameObjectRef->GetComponent<PlayerSoldier>()
                              : nullptr;
    // A missing level, player, game object or soldier component all end here, and PlayState then
    // leaves the "player" key out.
    if (soldier == nullptr) {
        return nullptr;
    }
    std::int32_t boostedHealth = 0;
    for (const UnitBoost& boost : soldier->storedBoosts()) {
        if (boost.boostType == TroopBoostType::HEALTH) {
            // Each boost is cut to a whole number before the sum: 10.6 and 5.7 add 15, not 16, so
            // a maxHealth of 115 gives a baseMaxHealth of 100.
            boostedHealth += static_cast<std::int32_t>(std::trunc(boost.boostValue));
        }
    }
    const BaseWeapon* weapon = soldier->equippedWeapon();
    const std::int32_t maxHealth = player->unitStatsVo.maxHealth;
    return {{"maxHealth", maxHealth},
            {"baseMaxHealth", maxHealth - boostedHealth},
            {"bonusDamage", player->boostedDamage},
            {"speed", soldier->speed()},
            {"range", weapon ? weapon->range() : 0.0f},
            {"auraRadius", soldier->CurrentBoostRadius()}};
}

}  // namespace

nlohmann::json PlayState(const ISaveStore& store, const IClock* clock) {
    // Made an object explicitly, so an empty store gives {} rather than null.
    nlohmann::json records = nlohmann::json::object();
    for (const std::string& key : store.Keys()) {
        const std::optional<std::string> text = store.LoadText(key);
        if (!text) {
            continue;
        }
        // With exceptions off, text that fails to parse comes back as a discarded value: 12
        // becomes a number, hello stays a string.
        nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
        records[key] = value.is_discarded() ? nlohmann::json(*text) : std::move(value);
    }
    nlohmann::json state{{"frames", Time::frameCount()}, {"records", std::move(records)}};
    if (clock != nullptr) {
        state["clock"] = clock->UtcNowMilliseconds();
    }
    if (nlohmann::json player = PlayerBlock(); !player.is_null()) {
        state["player"] = std::move(player);
    }
    return state;
}

bool WritePlayState(const std::filesystem::path& path, const ISaveStore& store, const IClock* clock,
                    std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << PlayState(store, clock).dump(2) << '\n';
    // A failed open also leaves the stream failed, so this one check covers both opening and
    // writing.
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace sv
