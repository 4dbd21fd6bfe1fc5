#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "game/core/app/ApplicationContext.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"

namespace sv::bench {

inline constexpr float kStep = 1.0f / 60.0f;

// The game started from its start scene on `store`, with a fixed clock and seed.
inline void StartOnMemoryStore(std::shared_ptr<MemorySaveStore> store) {
    ApplicationContext::DeviceServices device;
    device.saveStore = std::move(store);
    device.prefs = std::make_shared<MemoryPlayerPrefs>();
    device.clock = std::make_shared<FakeClock>(1'798'000'000'000);
    device.random = std::make_shared<Pcg32Random>(20261228);
    ApplicationContext::HandIn(std::move(device));
    ApplicationRoot::RegisterScenes();
    SceneManager::LoadScene(ApplicationRoot::kStartScene);
}

// Shipped level 0 booted headless from the start scene, as a new player starts it, on a memory
// store with a fixed clock and seed. False (the reason set on `state`) when the data pack is
// broken or the level has not started within 240 frames; the level's first frame has not run.
inline bool BootShippedLevel(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    if (const auto faults = RegisterDataPack(); !faults.empty()) {
        state.SkipWithError(faults.front().c_str());
        return false;
    }
    StartOnMemoryStore(std::make_shared<MemorySaveStore>());
    for (int frame = 0; frame < 240 && InitializeLevelCommand::lastOutcome().levelIndex < 0; ++frame) {
        Engine::Step(kStep);
    }
    if (InitializeLevelCommand::lastOutcome().levelIndex < 0) {
        state.SkipWithError("the level did not start");
        return false;
    }
    return true;
}

// Everything the boot set up goes, for the next fixture.
inline void ShutDownShippedLevel() {
    Engine::Reset();
    InitializeLevelCommand::ResetOutcome();
    ApplicationContext::HandIn({});
    Debug::SetConsoleEnabled(true);
}

}  // namespace sv::bench
