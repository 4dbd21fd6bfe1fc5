#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/signals/LoadingScreenSignals.h"
#include "platform/engine/Behaviour.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/tasks/Task.h"

namespace sv {

// The screen between the battle and the lobby, placed in the UI scene whose root injects it.
// A switch loads the scenes of a set: "Lobby" is the world map with the studio and the lobby
// over it, "MainScene" the battle scene alone. For now it loads them plainly, without a cover.
class LoadingScreen : public Behaviour, public Injectable {
public:
    static constexpr const char* kLobbySet = "Lobby";
    static constexpr const char* kBattleSet = "MainScene";

    Inject<LoadingScreenSignals> loadingScreenSignals{this};

    Task<> SwitchScene(std::string sceneSet);
    // How many switches have started; each one loads its set once.
    int switchCount() const { return switchCount_; }

    void OnDestroy() override;

protected:
    void PostConstruct() override;

private:
    void OnSwitchScene(const std::string& sceneSet) { SwitchScene(sceneSet).Forget(); }
    static void LoadSet(std::string_view sceneSet);

    std::shared_ptr<LoadingScreenSignals> listened_;
    int switchCount_ = 0;
};

}  // namespace sv
