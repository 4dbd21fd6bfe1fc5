#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

namespace sv {

class Object;
class Component;
class Behaviour;
class GameObject;

// The engine's side of the object model: owns every game object, keeps behaviours in
// creation order, runs their callbacks in the frame phases, and carries out destroys.
//
// Frame points: before-first-frame (Start) runs at the start of the frame and again just
// before the per-frame pass; FixedUpdate in each physics step; Update in the update phase;
// LateUpdate after it; deferred destroys, then freeing, at the end of the frame.
// Destroy callbacks run parent first: OnDisable over the whole subtree, then OnDestroy over
// the whole subtree, each depth first from the destroyed object.
class Lifecycle {
public:
    // Holds back wake and enable callbacks until the outermost build ends, so that every
    // object of one instantiate or scene build wakes before any of them is used.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Runs `call` for a callback of `component`; an exception is logged with the component's
    // type and its object's name, and the caller goes on.
    template <class F>
    static void Guard(const Component& component, std::string_view callback, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportException(component, callback, e.what());
        } catch (...) {
            ReportException(component, callback, "unknown exception");
        }
    }
    static void ReportException(const Component& component, std::string_view callback,
                                std::string_view what);

    // Application state changes, relayed to every active and enabled behaviour.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // A T that the world keeps until its objects are freed at exit, and frees after them:
    // what a component's destructor reaches (its registry) must outlive every component,
    // whichever static was made first.
    template <class T>
    static T& KeepWithWorld() {
        auto kept = std::make_shared<T>();
        T& instance = *kept;
        KeepUntilObjectsAreFreed(std::move(kept));
        return instance;
    }

    // Live (not destroyed) behaviours, templates left out.
    static std::size_t behaviourCount();
    // Objects destroyed but not yet freed.
    static std::size_t pendingFreeCount();

private:
    friend class Object;
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Resources;

    struct State;
    static State& state();
    static void KeepUntilObjectsAreFreed(std::shared_ptr<void> kept);
    static void InstallSystems();

    static GameObject* Adopt(std::unique_ptr<GameObject> object);
    static void OnAttached(Component& component);
    // Brings a component's callbacks in line with its state: Awake once live, OnEnable when
    // active and enabled, OnDisable when no longer so.
    static void Sync(Component& component);
    static void SyncNow(Component& component);
    // Recomputes activeInHierarchy below `root` and syncs the objects that changed.
    static void RefreshActivation(GameObject& root);
    static void QueueStart(Behaviour& behaviour);
    // Switches the behaviour's per-frame pass entries on or off to match its state.
    static void RefreshPasses(Behaviour& behaviour);
    static void RefreshPasses(const GameObject& object);

    static bool IsTemplateObject(const Object& object);
    static void RefuseTemplateDestroy(const Object& object);
    static void RequestDestroy(Object& object);
    static void DestroyNow(Object& object);
    static void DestroyGameObject(GameObject& object);
    static void DestroyComponent(Component& component);
    static void MarkDead(Component& component);
    static void Bury(const std::vector<GameObject*>& subtree);
    static void MoveToSurvivors(GameObject& object);
    // Frees a template that failed to build (templates have no callbacks to run).
    static void DiscardTemplate(GameObject& root);

    static void RunStarts();
    static void RunPass(int pass, std::string_view name);
    static void RunUpdates();
    static void RunFixedUpdates();
    static void RunLateUpdates();
    static void RunEndOfFrame();
    // Drops the destroyed behaviours' places in the creation-ordered lists.
    static void Compact();
    static void ResetAll();
};

}  // namespace sv
