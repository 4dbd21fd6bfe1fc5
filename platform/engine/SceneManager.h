#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"

namespace sv {

class Transform;

// The loaded scenes, in load order, and the active one that new objects join. Objects
// marked to survive loads live in a scene of their own that is not in the loaded list.
class SceneManager {
public:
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
};

}  // namespace sv
