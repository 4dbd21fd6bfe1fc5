#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/app/ApplicationContext.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/core/app/RunningGame.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/PlayerModel.h"
#include "game/ui/SafeAreaCanvas.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/core/SceneTestSupport.h"

namespace sv::test {

// A run of the game from its start scene, with the class-wide state of the contexts put back
// after each test.
class BootTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ApplicationContext::HandIn({});
        ApplicationRoot::RegisterScenes();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        Debug::SetLogEnabled(true);
        GameContextLocator::Reset();
        SafeAreaCanvas::ResetBannerPosition();
        Time::SetTimeScale(1.0f);
        ApplicationContext::HandIn({});
    }

    // Loads the start scene and runs until the first scenes are in.
    std::shared_ptr<ApplicationContext> Boot(int frames = 4) {
        SceneManager::LoadScene(ApplicationRoot::kStartScene);
        Frames(frames);
        return std::dynamic_pointer_cast<ApplicationContext>(MVCContext::firstContext());
    }

    // The device's store holds a player who has reached `loadLevelIndex`.
    static void HandInPlayerAt(int loadLevelIndex) {
        auto store = std::make_shared<MemorySaveStore>();
        store->Save(PlayerModel::kLoadLevelIndex, loadLevelIndex);
        ApplicationContext::DeviceServices services;
        services.saveStore = store;
        ApplicationContext::HandIn(services);
    }

    // The root objects that survive scene loads, by name.
    static Trace Survivors() {
        Trace names;
        for (GameObject* root : SurvivorScene().GetRootGameObjects()) {
            names.push_back(root->name());
        }
        return names;
    }

    // The component T of the first root object called `name`, in the loaded scenes or among
    // the survivors.
    template <class T>
    static T* FindRoot(std::string_view name) {
        return RunningGame::FindRoot<T>(name);
    }

private:
    // The start scene's root survives, so its scene is the survivors'.
    static Scene SurvivorScene() { return MVCContext::firstContext()->RootObject()->scene(); }
};

}  // namespace sv::test
