#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/command/MVCSignalCommandBinder.h"
#include "framework/screen/ScreenSignals.h"
#include "game/core/level/LevelContext.h"
#include "game/core/level/LevelRoot.h"
#include "game/data/models/IAPModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/models/CustomPoolModel.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/SoundModel.h"
#include "game/data/models/LevelConfigDataModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/models/RuntimeHqModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/core/SceneTestSupport.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {

// A class name without the game's namespace ("sv::A<sv::B>" reads "A<B>").
inline std::string ShortTypeName(std::string name) {
    for (auto at = name.find("sv::"); at != std::string::npos; at = name.find("sv::")) {
        name.erase(at, 4);
    }
    return name;
}

// What the recording commands of a binder wrote, and how the one named `target` behaves.
struct CommandRecord {
    enum class Act { Run, Retain, Fail };

    Trace ran;
    std::string target;
    Act act = Act::Run;
    std::vector<std::shared_ptr<MVCCommandBase>> held;

    void Reset(std::string name = {}, Act how = Act::Run) {
        ran.clear();
        held.clear();
        target = std::move(name);
        act = how;
    }
};

// Stands in for any bound command: writes its class's name and, when it is the target,
// stays retained or fails.
class RecordingCommand : public MVCCommand<> {
public:
    RecordingCommand(std::string name, CommandRecord& record)
        : name_(std::move(name)), record_(record) {}

    void Execute() override {
        record_.ran.push_back(name_);
        if (name_ != record_.target) {
            return;
        }
        if (record_.act == CommandRecord::Act::Retain) {
            Retain();
            record_.held.push_back(shared_from_this());
        } else if (record_.act == CommandRecord::Act::Fail) {
            Fail();
        }
    }

private:
    std::string name_;
    CommandRecord& record_;
};

// A signal binder whose commands are all recording commands.
class RecordingCommandBinder : public MVCSignalCommandBinder {
public:
    CommandRecord record;

    // Bound signals in the order their rows were made.
    std::vector<SignalBase*> Triggers() const { return BoundTriggers(); }

protected:
    std::shared_ptr<MVCCommandBase> CreateCommand(const CommandType& type,
                                                  const std::shared_ptr<MVCCommandBinding>&,
                                                  const std::any& data) override {
        auto command = std::make_shared<RecordingCommand>(ShortTypeName(type.name), record);
        injectionBinder->Inject(*command, nullptr);
        command->SetData(data);
        return command;
    }
};

// The level context with every command of its rows swapped for a recording one.
class RecordingLevelContext : public LevelContext {
public:
    RecordingCommandBinder& recorder() {
        return dynamic_cast<RecordingCommandBinder&>(*commandBinder);
    }

protected:
    void addCoreComponents() override {
        LevelContext::addCoreComponents();
        injectionBinder()->Unbind<IMVCCommandBinder>();
        injectionBinder()->Bind<IMVCCommandBinder>().To<RecordingCommandBinder>().ToSingleton();
    }
};

// Every value of a signal's parameters at its default.
template <class... A>
void SendDefaults(Signal<A...>& signal) {
    signal.Dispatch(Stored<A>{}...);
}

// The contexts below the level's as it meets them: the shared parent that bound the signal
// groups, the game, player, headquarters, entity data and purchase models first, the pools of the
// battle scene, and the store and device preferences the boot hands in.
class LevelTest : public SdkFixture {
protected:
    using App = TestContext<1>;

    void SetUp() override {
        SdkFixture::SetUp();
        Debug::SetConsoleEnabled(false);
        App::onMapBindings = [this](App& app) {
            InjectionBinder& binder = app.binder();
            using BX = BindingExtension;
            BX::BindCrossContextSingleton<ISaveStore>(binder, saveStore);
            BX::BindCrossContextSingleton<IPlayerPrefs>(binder, prefs);
            BX::BindCrossContextSingleton<IRandom>(binder, random);
            BX::BindCrossContextSingleton<ScreenSignals>(binder);
            BX::BindCrossContextSingleton<GameSignals>(binder);
            BX::BindCrossContextSingleton<IIAPModel, IAPModel>(binder);
            BX::BindCrossContextSingleton<IEntityDataModel, EntityDataModel>(binder);
            BX::BindCrossContextSingleton<IGameModel, GameModel>(binder);
            BX::BindCrossContextSingleton<ISoundModel, SoundModel>(binder);
            BX::BindCrossContextSingleton<ILevelConfigDataModel, LevelConfigDataModel>(binder);
            BX::BindCrossContextSingleton<IPlayerModel, PlayerModel>(binder);
            BX::BindCrossContextSingleton<IRuntimeHqModel, RuntimeHqModel>(binder);
            // The battle scene's context, below the level's, keeps the pools.
            BX::BindCrossContextSingleton<IObjectPoolModel, CustomPoolModel>(binder);
            BX::BindCrossContextSingleton<AbTestService>(binder);
            uiSignals = BX::BindCrossContextSingletonInstance<UISignals>(binder);
            levelSignals = BX::BindCrossContextSingletonInstance<LevelSignals>(binder);
            globalSignals = BX::BindCrossContextSingletonInstance<GlobalSignals>(binder);
            modelSignals = BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
            iapSignals = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
            adSignals = BX::BindCrossContextSingletonInstance<AdSignals>(binder);
            loadingScreenSignals = BX::BindCrossContextSingletonInstance<LoadingScreenSignals>(binder);
        };
        application = MVCContext::Create<App>(GameObject::Create("ApplicationRoot"));
        application->Start();
        LevelRoot::RegisterScene();
    }
    void TearDown() override {
        ResetTestContext<1>();
        Debug::SetConsoleEnabled(true);
        SdkFixture::TearDown();
    }

    template <class T>
    Stored<T> Shared() {
        return application->binder().GetInstance<T>();
    }

    // Loads the level's scene over whatever is loaded and runs its first frame (the launch).
    std::shared_ptr<LevelContext> OpenLevel() {
        SceneManager::LoadScene(LevelRoot::kSceneName, LoadSceneMode::Additive);
        Frame();
        GameObject* root = LevelRootObject();
        if (root == nullptr) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<LevelContext>(
            root->GetComponent<LevelRoot>()->currentContext());
    }

    // Unloads it, as the loading screen does on a switch; the context goes with its root.
    void CloseLevel() {
        SceneManager::UnloadScene(LevelRoot::kSceneName);
        Frame();
    }

    static GameObject* LevelRootObject() {
        const Scene scene = SceneManager::GetSceneByName(LevelRoot::kSceneName);
        if (!scene.IsValid()) {
            return nullptr;
        }
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->GetComponent<LevelRoot>() != nullptr) {
                return root;
            }
        }
        return nullptr;
    }

    std::shared_ptr<MemorySaveStore> saveStore = std::make_shared<MemorySaveStore>();
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    std::shared_ptr<IRandom> random = std::make_shared<Pcg32Random>();
    std::shared_ptr<App> application;
    std::shared_ptr<UISignals> uiSignals;
    std::shared_ptr<LevelSignals> levelSignals;
    std::shared_ptr<GlobalSignals> globalSignals;
    std::shared_ptr<ModelSignals> modelSignals;
    std::shared_ptr<IAPSignals> iapSignals;
    std::shared_ptr<AdSignals> adSignals;
    std::shared_ptr<LoadingScreenSignals> loadingScreenSignals;
};

}  // namespace sv::test
