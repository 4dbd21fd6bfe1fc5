#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Scene.h"

namespace sv {

class Transform;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects (GameObject::Create puts them in the scene being built).
using SceneBuilder = std::function<void(Scene)>;

// Scenes by name, built by registered builder functions. The loaded scenes are kept in
// load order with an active one that new objects join. Objects marked to survive loads live
// in a scene of their own that is not in the loaded list.
//
// Loads and asynchronous unloads are requests, carried out at the start of later frames in
// request order: a synchronous load at the next frame, an asynchronous one a frame later
// (progress 0, then 0.5, then done) unless a test stretched it. Activating a load: in Single mode every loaded scene is
// unloaded first (their objects' destroy callbacks run and their unloaded events are raised
// before the new scene is built); then the builder runs, every new object wakes, the loaded
// event is raised and the operation completes.
class SceneManager {
public:
    // A builder kept across engine resets; registering a name again replaces it.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static void UnregisterScene(std::string_view name);
    static bool IsSceneRegistered(std::string_view name);

    // An unknown name is logged as an error and nothing happens (the operation of the
    // asynchronous form completes at once with failed()).
    static void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(std::string name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    // Destroy callbacks now, memory freed at the end of the frame. False (and an error) for
    // a scene that is not loaded or is the last one loaded.
    static bool UnloadScene(std::string_view name);
    static bool UnloadScene(Scene scene);
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    static AsyncOperationPtr UnloadSceneAsync(Scene scene);

    // Stretches every later asynchronous load of the scene `name` over `seconds` of real
    // (unscaled) time or over `frames` frames at the head of the queue, its progress rising
    // evenly from 0 until it activates; the requests behind it wait. For tests that watch a
    // slow load; an engine reset ends every stretch.
    static void StretchAsyncLoad(std::string name, float seconds);
    static void StretchAsyncLoadFrames(std::string name, int frames);

    static EngineEvent<Scene, LoadSceneMode>& sceneLoaded();
    static EngineEvent<Scene>& sceneUnloaded();

    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The first loaded scene of that name; invalid when none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetActiveScene();
    // Refuses (false) a scene that is not loaded.
    static bool SetActiveScene(Scene scene);

    // Name of the scene the engine starts with, before any load.
    static constexpr std::string_view kDefaultSceneName = "Untitled";
    static constexpr std::string_view kSurvivorSceneName = "DontDestroyOnLoad";

private:
    friend class Scene;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;

    struct Record {
        int handle = 0;
        std::string name;
        bool loaded = false;
        std::vector<Transform*> roots;
    };

    struct State;
    static State& state();
    static int AddRecord(State& s, std::string name);
    static void MakeDefaultScenes(State& s);
    static Record* Find(int handle);
    static int survivorHandle();
    // Back to the default scene alone (objects are freed by the caller).
    static void ResetScenes();

    // How long an asynchronous load stays at the head of the queue before it activates.
    struct LoadStretch {
        float seconds = 0.0f;
        int frames = 2;  // the default: one frame at 0.5, activated in the next
    };

    struct Request;
    static void RunRequests();
    // Advances the head load by one frame; true once it is due to activate.
    static bool AdvanceLoad(Request& request);
    static void Activate(Request& request);
    static bool UnloadNow(int handle);
    static bool CanUnload(const Record* record, std::string_view name);
};

}  // namespace sv
