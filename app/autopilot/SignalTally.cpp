/*
 * Counts signal raises by name across three groups of signals. Follow attaches a listener to each
 * signal of a new group, and the listener raises the count and then runs the watcher of that name,
 * if one is set. Counts and watchers belong to the tally, not to a group, so they survive the
 * change of level.
 */
#include "app/autopilot/SignalTally.h"

#include "game/core/app/RunningGame.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/SignalGroupFields.h"

namespace sv {
namespace {

template <class Group>
bool GroupHas(std::string_view name) {
    bool found = false;
    // The fold visits the fields in order; once found is true, the names after it are no longer
    // compared.
    std::apply([&](const auto&... field) { ((found = found || field.name == name), ...); },
               SignalGroupFields<Group>::fields);
    return found;
}

}  // namespace

SignalTally::~SignalTally() {
    StopListening(game_);
    StopListening(level_);
    StopListening(gameplay_);
}

void SignalTally::Follow() {
    Listen(game_, RunningGame::FromLevel<GameSignals>());
    Listen(level_, RunningGame::FromLevel<LevelSignals>());
    Listen(gameplay_, RunningGame::FromLevel<GameplaySignals>());
}

template <class Group>
void SignalTally::Listen(Listening& listening, const std::shared_ptr<Group>& group) {
    // A null group leaves the old listeners attached.
    if (!group || group == listening.group) {
        return;
    }
    StopListening(listening);
    // Holding the group keeps the raw signal pointers in tokens valid.
    listening.group = group;
    ForEachSignal(*group, [&](std::string_view name, auto& signal) {
        // An existing entry is reused: 3 raises in one level and 2 in the next give 5.
        std::int64_t* count = &counts_[std::string(name)];
        // The map's nodes stay put, and the tally outlives its listeners.
        const ListenerToken token = signal.AddListener([this, count, name](const auto&...) {
            // Counted first, so a watcher that calls Count sees this raise included.
            ++*count;
            if (const auto watcher = watchers_.find(name); watcher != watchers_.end()) {
                watcher->second();
            }
        });
        listening.tokens.emplace_back(&signal, token);
    });
}

void SignalTally::StopListening(Listening& listening) {
    // Listeners go before the group is released, as the pointers lead into it.
    for (const auto& [signal, token] : listening.tokens) {
        signal->RemoveListener(token);
    }
    listening.tokens.clear();
    listening.group.reset();
}

std::int64_t SignalTally::Count(std::string_view name) const {
    const auto found = counts_.find(name);
    // Zero also stands for an unknown name; Knows tells the two apart.
    return found == counts_.end() ? 0 : found->second;
}

bool SignalTally::Knows(std::string_view name) {
    // Reads the static field tables, so it works without a level.
    return GroupHas<GameSignals>(name) || GroupHas<LevelSignals>(name) ||
           GroupHas<GameplaySignals>(name);
}

}  // namespace sv
