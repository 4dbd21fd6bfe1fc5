/*
 * Fills one row of the army list from a unit and its lock data. SetUp draws what both states
 * share, then either hands the unlock text to ShowLocked or clears the lock look and hooks the
 * tap, so only an open row reacts.
 */
#include "game/ui/lobby/ArmyEntry.h"

#include <fmt/format.h>

#include <utility>

#include "game/ui/lobby/ArmyIcon.h"

namespace sv {

void ArmyEntry::SetUp(const UnitVo& unit, const Data& data, std::function<void(PoolKey)> action) {
    ArmyIcon::Show(entryIcon, unit);
    if (entryName) {
        entryName->SetText(unit.VisualName);
    }
    // Dropped before the state is looked at, so a row set up again as locked doesn't keep the tap
    // of an earlier open state.
    tap_.Unhook();
    switch (data.State) {
        case LockedState::LowLevel:
            ShowLocked(fmt::format("Unlocks At Level {0}", data.Level));
            return;
        case LockedState::LowRank:
            ShowLocked(fmt::format("Unlocks At Rank {0}", data.Rank));
            return;
        case LockedState::Unlocked:
            break;
    }
    if (lockedContainer) {
        lockedContainer->SetActive(false);
    }
    if (entryIcon) {
        entryIcon->SetAlpha(1.0f);
    }
    // The key is copied into the handler, which can run long after the `unit` reference has ended.
    tap_.Hook(button, [key = unit.poolKey, action = std::move(action)] {
        if (action) {
            action(key);
        }
    });
}

void ArmyEntry::ShowLocked(const std::string& text) {
    if (lockedContainer) {
        lockedContainer->SetActive(true);
    }
    if (lockedText) {
        lockedText->SetText(text);
    }
    if (entryIcon) {
        entryIcon->SetAlpha(kLockedIconAlpha);
    }
}

void ArmyEntry::OnDestroy() {
    tap_.Unhook();
}

}  // namespace sv
