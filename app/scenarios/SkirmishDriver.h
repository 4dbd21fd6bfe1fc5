#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"

namespace sv {

// Presses what a level presses to fight: the level starts (the enemy takes its idle stance,
// the level-long handlers start), then the charge, once. StartCombatCommand fights it out;
// the driver only hears how it ended.
class SkirmishDriver : public std::enable_shared_from_this<SkirmishDriver> {
public:
    static constexpr std::int32_t kArmyTeam = 0;
    static constexpr std::int32_t kEnemyTeam = 1;

    SkirmishDriver(LevelSignals& levelSignals, GameplaySignals& gameplaySignals);
    ~SkirmishDriver();
    SkirmishDriver(const SkirmishDriver&) = delete;
    SkirmishDriver& operator=(const SkirmishDriver&) = delete;

    // The level's start, its handlers, then the charge; the army must stand in its stacks, and
    // the driver be held by a shared_ptr.
    void Start();

    // The side that won the fight, once it is over.
    std::optional<std::int32_t> winner() const { return winner_; }

private:
    void OnCombatDone(bool hasPlayerWon);

    LevelSignals& levelSignals_;
    GameplaySignals& gameplaySignals_;
    std::optional<std::int32_t> winner_;
};

}  // namespace sv
