#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/ui/lobby/CharacterView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The small 3D set of the "Studio" scene: the player's soldier in the look his campaign has
// reached. The application context publishes and injects it while its scene is loaded.
class StudioWindow : public Behaviour, public Injectable {
public:
    Inject<GlobalSignals> signals{this};
    Inject<IPlayerModel> playerModel{this};

    Ref<Camera> mainCamera;
    Ref<sv::CharacterView> CharacterView;

    // Dresses the soldier for the number of finished levels and shows him.
    void Initialize();
    void OnRemove() {}

protected:
    void PostConstruct() override { Initialize(); }
    void Deconstruct() override { OnRemove(); }
};

}  // namespace sv
