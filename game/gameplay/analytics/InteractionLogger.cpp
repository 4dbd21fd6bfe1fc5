/*
 * Turns building upgrade signals into analytics events between OnInit and OnRemove. The analytics
 * model remembers which ids were upgraded, and that decides whether an event says "unlock" or
 * "upgrade".
 */
#include "game/gameplay/analytics/InteractionLogger.h"

#include "game/services/frontends/ServicesKit.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"

namespace sv {

void InteractionLogger::OnInit() {
    BaseUpdaterCommand::OnInit();
    analyticsSignals->OnUpgrade.AddListener(this, &InteractionLogger::OnUpgrade);
    analyticsSignals->OnItemInteract.AddListener(this, &InteractionLogger::OnItemInteract);
}

void InteractionLogger::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    analyticsSignals->OnUpgrade.RemoveListener(this, &InteractionLogger::OnUpgrade);
    analyticsSignals->OnItemInteract.RemoveListener(this, &InteractionLogger::OnItemInteract);
}

void InteractionLogger::OnUpgrade(const InteractionArgs& args) {
    // Read before SetUpdated and kept, since asking afterwards would make a first upgrade look
    // like a repeat.
    const bool seen = analyticsModel->HasUpdatedBefore(args.progress_id);
    if (!seen) {
        analyticsModel->SetUpdated(args.progress_id);
        TarnAnalyticsWrapper::FeatureUnlocked("building_unlocked", args.progress_id);
    }
    AnalyticsParams parameters{{"progress_type", seen ? "upgrade" : "unlock"},
                               {"level_id", args.level_id},
                               {"progress_id", args.progress_id}};
    // Sent for unlocks and upgrades alike, so an id's first signal yields three reports: feature
    // unlocked, level up and "unlock" progress.
    TarnAnalyticsWrapper::LevelUp("building_upgrade", args.progress_id, "upgrade", 1);
    ServicesKit::LogEvent(kEventName, parameters);
}

// Item interactions are heard but not reported.
void InteractionLogger::OnItemInteract(const ItemInteractArgs& /*args*/) {}

}  // namespace sv
