/*
 * Waits out the start delay in a routine, then searches the unit list and either passes the first
 * boss to the derived command's OnBossFound or removes the command.
 */
#include "game/gameplay/combat/BossSectionUpdater.h"

#include <algorithm>

namespace sv {

void BossSectionUpdater::OnInit() {
    BaseUpdaterCommand::OnInit();
    levelSignals->OnSectionComplete.AddListener(this, &BossSectionUpdater::Remove);
    StartRoutine(FindBossWhenDue());
}

Routine BossSectionUpdater::FindBossWhenDue() {
    co_await WaitForSeconds(kStartDelay);
    const UnitList& units = runtimeUnitModel->AllUnits();
    const auto boss = std::find_if(units.begin(), units.end(),
                                   [](const auto& unit) { return unit->unitStatsVo.isBoss; });
    if (boss == units.end()) {
        Remove();
        co_return;
    }
    OnBossFound(*boss);
}

// A derived override has to call this one, or the section listener stays registered.
void BossSectionUpdater::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    levelSignals->OnSectionComplete.RemoveListener(this, &BossSectionUpdater::Remove);
}

}  // namespace sv
