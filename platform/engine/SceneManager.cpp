/*
 * Holds the table of scenes and a queue of load and unload requests that is worked off at the
 * start of a frame. Loads and asynchronous unloads only join the queue; RunRequests takes them in
 * order, with AdvanceLoad holding an asynchronous load back until its stretch is over, then
 * Activate or UnloadNow does the work. UnloadScene skips the queue and unloads within the call. A
 * scene's handle is its place in the record table, while a separate list says which scenes are
 * loaded and in what order.
 */
#include "platform/engine/SceneManager.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {

// One queued load or unload. Both kinds carry an operation, completed when the request has been
// carried out or has failed.
struct SceneManager::Request {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;  // the scene to unload
    // Only asynchronous loads go through AdvanceLoad; a plain load activates as soon as it reaches
    // the head.
    bool async = false;
    LoadStretch stretch;  // an asynchronous load's time at the head before it activates
    int framesWaited = 0;
    float secondsWaited = 0.0f;
    AsyncOperationPtr operation;
};

// Records are kept after unload so that stale handles read "not loaded", never dangle.
struct SceneManager::State {
    std::vector<std::unique_ptr<Record>> records;  // every scene ever made, by handle
    std::vector<int> loaded;                       // handles in load order
    int active = 0;
    // Marked as loaded but never put in the loaded list, so it isn't counted, found by name, made
    // active or unloaded.
    int survivor = 0;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::deque<Request> requests;
    // Copied into a request when it is made, so a change here doesn't touch loads already queued.
    std::map<std::string, LoadStretch, std::less<>> stretches;
    EngineEvent<Scene, LoadSceneMode> loadedEvent{"sceneLoaded"};
    EngineEvent<Scene> unloadedEvent{"sceneUnloaded"};
};

SceneManager::State& SceneManager::state() {
    static State s = [] {
        State fresh;
        // Works on the local value, since calling state() here would enter the static's
        // initialisation again.
        MakeDefaultScenes(fresh);
        // The lifecycle's reset frees the objects and resets the scenes too; this one covers
        // a world where no object was ever made.
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::SceneLoading, "scene loading",
                              &RunRequests, &ResetScenes);
        return fresh;
    }();
    return s;
}

int SceneManager::AddRecord(State& s, std::string name) {
    auto record = std::make_unique<Record>();
    // Handles are the index plus one, which leaves 0 for "no scene" and lets Find index the table
    // directly.
    record->handle = static_cast<int>(s.records.size()) + 1;
    record->name = std::move(name);
    // Loaded from the start, so the handle is already valid while the scene's builder runs.
    record->loaded = true;
    s.records.push_back(std::move(record));
    return s.records.back()->handle;
}

// On a fresh table the survivor scene gets handle 1 and the default scene 2; after a reset with 5
// records they get 6 and 7.
void SceneManager::MakeDefaultScenes(State& s) {
    s.survivor = AddRecord(s, std::string(kSurvivorSceneName));
    s.active = AddRecord(s, std::string(kDefaultSceneName));
    s.loaded = {s.active};
}

// Null for 0, negative or not yet issued handles. An unloaded scene still has its record, so
// callers must check loaded too. The pointer stays good as the table grows, because each record is
// allocated on its own.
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

// With several loaded scenes of the same name, the one loaded first is found.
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

// Builders stay registered through a reset, while stretches, listeners and queued requests are
// dropped.
void SceneManager::ResetScenes() {
    State& s = state();
    s.requests.clear();
    s.stretches.clear();
    s.loadedEvent.Clear();
    s.unloadedEvent.Clear();
    for (auto& record : s.records) {
        record->loaded = false;
        record->roots.clear();
    }
    // Handles stay unique across resets so a handle from before never names a new scene.
    s.loaded.clear();
    MakeDefaultScenes(s);
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    state().builders.insert_or_assign(std::move(name), std::move(builder));
}

void SceneManager::UnregisterScene(std::string_view name) {
    auto& builders = state().builders;
    if (auto it = builders.find(name); it != builders.end()) {
        builders.erase(it);
    }
}

bool SceneManager::IsSceneRegistered(std::string_view name) {
    return state().builders.contains(name);
}

// Applies to asynchronous loads of this name requested from now on, until replaced or reset. Zero
// or less means no timed wait, and the frame count decides instead.
void SceneManager::StretchAsyncLoad(std::string name, float seconds) {
    state().stretches.insert_or_assign(std::move(name), LoadStretch{seconds > 0.0f ? seconds : 0.0f, 0});
}

// Counts the passes at the head of the queue, at least one: with 3, progress reads 1/3 and then
// 2/3, and the third pass activates the scene.
void SceneManager::StretchAsyncLoadFrames(std::string name, int frames) {
    state().stretches.insert_or_assign(std::move(name), LoadStretch{0.0f, frames > 1 ? frames : 1});
}

EngineEvent<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return state().loadedEvent;
}
EngineEvent<Scene>& SceneManager::sceneUnloaded() {
    return state().unloadedEvent;
}

static void LogUnknownScene(std::string_view name) {
    Debug::LogError(
        fmt::format("Scene \"{}\" couldn't be loaded: no scene of that name is registered", name));
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    if (!IsSceneRegistered(name)) {
        LogUnknownScene(name);
        return;
    }
    Request request;
    request.name = std::move(name);
    request.mode = mode;
    // Nobody receives this operation, but Activate completes one for each request without
    // checking.
    request.operation = std::make_shared<AsyncOperation>();
    state().requests.push_back(std::move(request));
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsSceneRegistered(name)) {
        LogUnknownScene(name);
        // Completed as failed rather than left null or pending, so a routine awaiting it isn't
        // stuck.
        operation->Complete(true);
        return operation;
    }
    Request request;
    request.name = std::move(name);
    request.mode = mode;
    request.async = true;
    if (const auto stretch = state().stretches.find(request.name);
        stretch != state().stretches.end()) {
        request.stretch = stretch->second;
    }
    request.operation = operation;
    state().requests.push_back(std::move(request));
    return operation;
}

// Logs the reason itself when it refuses. The survivor scene is refused as if it weren't loaded.
bool SceneManager::CanUnload(const Record* record, std::string_view name) {
    if (record == nullptr || !record->loaded || record->handle == state().survivor) {
        Debug::LogError(fmt::format("Scene \"{}\" cannot be unloaded: it is not loaded", name));
        return false;
    }
    // The survivor scene isn't in this list, so one entry means the last ordinary scene.
    if (state().loaded.size() == 1) {
        Debug::LogError(
            fmt::format("Scene \"{}\" cannot be unloaded: it is the last loaded scene", name));
        return false;
    }
    return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
    return UnloadScene(GetSceneByName(name));
}

bool SceneManager::UnloadScene(Scene scene) {
    const Record* record = Find(scene.handle());
    if (!CanUnload(record, record != nullptr ? std::string_view(record->name)
                                             : std::string_view("(invalid)"))) {
        return false;
    }
    return UnloadNow(scene.handle());
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Debug::LogError(fmt::format("Scene \"{}\" cannot be unloaded: it is not loaded", name));
        auto operation = std::make_shared<AsyncOperation>();
        operation->Complete(true);
        return operation;
    }
    return UnloadSceneAsync(scene);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // Checked when the request is made; RunRequests looks again only at whether the scene is still
    // loaded.
    const Record* record = Find(scene.handle());
    if (!CanUnload(record, record != nullptr ? std::string_view(record->name)
                                             : std::string_view("(invalid)"))) {
        operation->Complete(true);
        return operation;
    }
    Request request;
    request.kind = Request::Kind::Unload;
    request.handle = scene.handle();
    request.name = record->name;
    request.async = true;
    request.operation = operation;
    state().requests.push_back(std::move(request));
    return operation;
}

void SceneManager::RunRequests() {
    State& s = state();
    // Requests made while these run (by a builder, a wake, a listener) wait for a later frame.
    for (std::size_t due = s.requests.size(); due > 0 && !s.requests.empty(); --due) {
        Request& head = s.requests.front();
        // An unfinished load stops the whole pass: requests behind it wait too, which keeps them
        // in the order they were made.
        if (head.kind == Request::Kind::Load && head.async && !AdvanceLoad(head)) {
            return;
        }
        // Taken off the queue before it runs, as the callbacks below may add requests or clear the
        // queue.
        Request request = std::move(head);
        s.requests.pop_front();
        if (request.kind == Request::Kind::Load) {
            Activate(request);
        } else {
            // The scene may have gone meanwhile with a Single load.
            const bool done = Find(request.handle)->loaded && UnloadNow(request.handle);
            request.operation->Complete(!done);
        }
    }
}

// Runs once per pass for the request at the head, so a load's wait starts only when those before
// it are done. A stretch of 0.5 seconds with frames of 0.2 reaches 0.4, 0.8 and then 1.2 of the
// whole, and activates in the third pass.
bool SceneManager::AdvanceLoad(Request& request) {
    const LoadStretch& stretch = request.stretch;
    float done = 1.0f;
    if (stretch.seconds > 0.0f) {
        // Unscaled time, so a load goes on while the time scale is 0.
        request.secondsWaited += Time::unscaledDeltaTime();
        done = request.secondsWaited / stretch.seconds;
    } else {
        request.framesWaited += 1;
        done = static_cast<float>(request.framesWaited) / static_cast<float>(stretch.frames);
    }
    // Frame times summed in floats fall a hair short of the whole.
    if (done + 1e-4f >= 1.0f) {
        return true;
    }
    request.operation->SetProgress(done);
    return false;
}

void SceneManager::Activate(Request& request) {
    State& s = state();
    auto builder = s.builders.find(request.name);
    if (builder == s.builders.end()) {  // unregistered since the request
        LogUnknownScene(request.name);
        request.operation->Complete(true);
        return;
    }
    // A copy, since the callbacks and the builder itself may unregister or replace the entry while
    // it is in use.
    const SceneBuilder build = builder->second;
    if (request.mode == LoadSceneMode::Single) {
        // The replaced scenes are gone (callbacks run, events raised) before the new one wakes.
        for (int handle : std::vector<int>(s.loaded)) {
            UnloadNow(handle);
        }
    }
    const int previous = s.active;
    const int handle = AddRecord(s, request.name);
    s.loaded.push_back(handle);
    // The new scene is active while it is built, even for an additive load. With scene 2 active
    // and 3 being added, code asking for the active scene gets 3 until the build scope has closed,
    // then 2 again.
    s.active = handle;
    {
        Lifecycle::BuildScope scope;
        try {
            build(Scene(handle));
        } catch (const std::exception& e) {
            Debug::LogException(e, fmt::format("Building scene \"{}\"", request.name));
        }
    }
    const Record* before = Find(previous);
    // The previous scene may have been unloaded during the build; then the new one stays active.
    if (request.mode == LoadSceneMode::Additive && before != nullptr && before->loaded) {
        s.active = previous;
    }
    // Listeners run before the operation completes, so whoever waits on it finds their work done.
    s.loadedEvent.Raise(Scene(handle), request.mode);
    request.operation->Complete();
}

bool SceneManager::UnloadNow(int handle) {
    State& s = state();
    Record* record = Find(handle);
    if (record == nullptr || !record->loaded) {
        return false;
    }
    // Two passes: a destroy callback may have made a new object in the scene meanwhile.
    // The roots leave the scene's list first, so that each destroy finds nothing to take out
    // of it (one by one, that is quadratic in the roots).
    for (int pass = 0; pass < 2 && !record->roots.empty(); ++pass) {
        // The exchanged list lives for the whole loop, while roots made by destroy callbacks land
        // in the emptied one for the second pass.
        for (Transform* root : std::exchange(record->roots, {})) {
            Object::DestroyImmediate(root->gameObject());
        }
    }
    record->roots.clear();
    // Cleared after the destroys, so callbacks run by them still see the scene as loaded.
    record->loaded = false;
    std::erase(s.loaded, handle);
    if (s.active == handle) {
        // The longest loaded scene takes over, or 0 when none is left, as while a Single load
        // replaces everything.
        s.active = s.loaded.empty() ? 0 : s.loaded.front();
    }
    // Raised last: listeners get a handle that is no longer valid but can still read the scene's
    // name.
    s.unloadedEvent.Raise(Scene(handle));
    return true;
}

}  // namespace sv
