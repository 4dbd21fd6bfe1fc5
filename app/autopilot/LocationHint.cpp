/*
 * Keeps the last place the level's indicator was pointed at and turns it into a spot to walk to.
 * Follow must be called again after a level change to move the subscription to the new signals;
 * Position then reads what the listener stored.
 */
#include "app/autopilot/LocationHint.h"

#include "app/autopilot/BuildingSpot.h"
#include "game/core/app/RunningGame.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/IndicateLocationArgs.h"
#include "platform/engine/GameObject.h"

namespace sv {

LocationHint::~LocationHint() {
    StopListening();
}

void LocationHint::Follow() {
    const auto signals = RunningGame::FromLevel<GameplaySignals>();
    // With no level running, the old subscription and hint stay.
    if (!signals || signals == signals_) {
        return;
    }
    StopListening();
    signals_ = signals;
    // The listener captures this, so it must be removed before the object goes; the destructor
    // does that.
    token_ = signals_->IndicateLocation.AddListener([this](const IndicateLocationArgs& args) {
        pointedAt_ = args.clear ? Ref<Transform>() : args.to;
    });
}

void LocationHint::StopListening() {
    if (signals_) {
        signals_->IndicateLocation.RemoveListener(token_);
        signals_.reset();
    }
    // A target from the previous signals must not pass for a hint of the new level.
    pointedAt_ = {};
}

std::optional<Vector3> LocationHint::Position() const {
    if (!pointedAt_) {
        return std::nullopt;
    }
    // A building is walked onto where it is paid or used, not at its middle.
    if (const auto hq = RunningGame::FromLevel<IRuntimeHqModel>()) {
        for (const auto& building : hq->AllHqBuildings()) {
            if (building->gameObjectRef && building->gameObjectRef->transform() == pointedAt_.get()) {
                return BuildingSpot(*building);
            }
        }
    }
    return pointedAt_->position();
}

}  // namespace sv
