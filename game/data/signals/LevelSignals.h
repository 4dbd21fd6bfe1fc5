/*
 * Announces the stages of a level, from building it to winning, losing or leaving it, through 12
 * signals that carry no data. A listener learns only that a stage was reached and has to get any
 * details elsewhere.
 */
#pragma once

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The level's life: built, started, sections, won.
class LevelSignals {
public:
    Signal<> InitializeCurrentLevel;
    // The table's string repeats this spelling, so a lookup by name has to use it as it stands.
    Signal<> OnLevelInitilized;
    Signal<> LevelStart;
    // Starts the level-long commands.
    Signal<> StartHandlers;
    // The level is won; every level-long command ends itself.
    Signal<> LevelSuccess;
    Signal<> LevelFail;
    Signal<> SwitchLevelContext;
    Signal<> LoadGameFromEntry;
    Signal<> SaveLevel;
    Signal<> ReadyToSwitchNextLevel;
    Signal<> OnSectionComplete;
    Signal<> OnNewSectionLoaded;
};

template <>
struct SignalGroupFields<LevelSignals> {
    using G = LevelSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    // All entries share one type, so two swapped member pointers would still compile; check that
    // each name stands beside its own member.
    static constexpr std::tuple fields{
        F<>{"InitializeCurrentLevel", &G::InitializeCurrentLevel},
        F<>{"OnLevelInitilized", &G::OnLevelInitilized},
        F<>{"LevelStart", &G::LevelStart},
        F<>{"StartHandlers", &G::StartHandlers},
        F<>{"LevelSuccess", &G::LevelSuccess},
        F<>{"LevelFail", &G::LevelFail},
        F<>{"SwitchLevelContext", &G::SwitchLevelContext},
        F<>{"LoadGameFromEntry", &G::LoadGameFromEntry},
        F<>{"SaveLevel", &G::SaveLevel},
        F<>{"ReadyToSwitchNextLevel", &G::ReadyToSwitchNextLevel},
        F<>{"OnSectionComplete", &G::OnSectionComplete},
        F<>{"OnNewSectionLoaded", &G::OnNewSectionLoaded},
    };
};

static_assert(SignalCount<LevelSignals>() == 12);
static_assert(FieldsCoverGroup<LevelSignals>());

}  // namespace sv
