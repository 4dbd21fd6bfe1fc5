#include "platform/engine/SceneManager.h"

#include <memory>

#include "platform/engine/GameObject.h"

namespace sv {

// Records are kept after unload so that stale handles read "not loaded", never dangle.
struct SceneManager::State {
    std::vector<std::unique_ptr<Record>> records;  // every scene ever made, by handle
    std::vector<int> loaded;                       // handles in load order
    int active = 0;
    int survivor = 0;
};

SceneManager::State& SceneManager::state() {
    static State s = [] {
        State fresh;
        MakeDefaultScenes(fresh);
        return fresh;
    }();
    return s;
}

int SceneManager::AddRecord(State& s, std::string name) {
    auto record = std::make_unique<Record>();
    record->handle = static_cast<int>(s.records.size()) + 1;
    record->name = std::move(name);
    record->loaded = true;
    s.records.push_back(std::move(record));
    return s.records.back()->handle;
}

void SceneManager::MakeDefaultScenes(State& s) {
    s.survivor = AddRecord(s, std::string(kSurvivorSceneName));
    s.active = AddRecord(s, std::string(kDefaultSceneName));
    s.loaded = {s.active};
}

SceneManager::Record* SceneManager::Find(int handle) {
    auto& records = state().records;
    if (handle <= 0 || handle > static_cast<int>(records.size())) {
        return nullptr;
    }
    return records[handle - 1].get();
}

int SceneManager::survivorHandle() {
    return state().survivor;
}

int SceneManager::sceneCount() {
    return static_cast<int>(state().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = state().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        return Scene();
    }
    return Scene(loaded[index]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (int handle : state().loaded) {
        if (Find(handle)->name == name) {
            return Scene(handle);
        }
    }
    return Scene();
}

Scene SceneManager::GetActiveScene() {
    return Scene(state().active);
}

bool SceneManager::SetActiveScene(Scene scene) {
    const Record* record = Find(scene.handle());
    if (record == nullptr || !record->loaded || scene.handle() == state().survivor) {
        return false;
    }
    state().active = scene.handle();
    return true;
}

void SceneManager::ResetScenes() {
    State& s = state();
    for (auto& record : s.records) {
        record->loaded = false;
        record->roots.clear();
    }
    // Handles stay unique across resets so a handle from before never names a new scene.
    s.loaded.clear();
    MakeDefaultScenes(s);
}

}  // namespace sv
