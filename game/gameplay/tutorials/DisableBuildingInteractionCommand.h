#pragma once

#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

class GameObject;

// Locks or opens every zone of a headquarters building (its object and everything below it,
// hidden parts included): a locked zone reports nothing, so its handlers stay idle.
class DisableBuildingInteractionCommand : public MVCCommand<> {
public:
    Inject<std::string> buildingId{this};
    Inject<bool> shouldBeDisabled{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};

    void Execute() override;

    static void SetInteractionDisabled(GameObject& building, bool disabled);
};

}  // namespace sv
