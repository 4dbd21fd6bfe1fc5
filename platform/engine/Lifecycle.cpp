#include "platform/engine/Lifecycle.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneManager.h"

namespace sv {

namespace {

// One behaviour's callback in a per-frame pass: the call is null while the behaviour is
// switched off, both are null once it is destroyed (until the end of the frame compacts).
struct PassEntry {
    Behaviour::FrameCall call = nullptr;
    Behaviour* behaviour = nullptr;
};

// The entries of one per-frame callback, in creation order, for the behaviours whose class
// defines it.
struct Pass {
    std::vector<PassEntry> entries;
    std::size_t holes = 0;
};

// A long pass asks for the memory of the behaviours a few entries ahead while it calls the
// current one; a derived class's own fields usually start right after Behaviour's. A short
// one finds its behaviours still cached from the frame before, where asking only costs.
constexpr std::size_t kPrefetchAhead = 16;
constexpr std::size_t kPrefetchFrom = 4096;
void PrefetchOwnFields(const Behaviour* behaviour) {
    if (behaviour != nullptr) {
        __builtin_prefetch(reinterpret_cast<const char*>(behaviour) + sizeof(Behaviour));
    }
}

}  // namespace

struct Lifecycle::State {
    // Freed last, after every object below has left them.
    std::vector<std::shared_ptr<void>> keptWithWorld;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;  // creation order; null where destroyed until compacted
    std::size_t liveBehaviours = 0;
    Pass passes[Behaviour::kFramePassCount];
    std::vector<Behaviour*> startQueue;  // null where destroyed
    std::vector<Object*> destroyQueue;
    std::vector<std::unique_ptr<Object>> graveyard;  // destroyed, freed at the end of the frame
    int buildDepth = 0;
    std::vector<Component*> heldBack;  // syncs waiting for the outermost build to end
    bool installed = false;

    // At exit the world goes first, in one order: objects, then what they reach.
    ~State() {
        const auto dying = std::move(objects);
        const auto buried = std::move(graveyard);
    }
};

Lifecycle::State& Lifecycle::state() {
    static State s;
    if (!s.installed) {
        s.installed = true;
        InstallSystems();
    }
    return s;
}

void Lifecycle::KeepUntilObjectsAreFreed(std::shared_ptr<void> kept) {
    state().keptWithWorld.push_back(std::move(kept));
}

void Lifecycle::InstallSystems() {
    PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Behaviours, "behaviour starts",
                          &RunStarts);
    PlayerLoop::AddSystem(FramePhase::FixedStep, LoopOrder::Behaviours, "behaviour fixed updates",
                          &RunFixedUpdates);
    PlayerLoop::AddSystem(FramePhase::Update, LoopOrder::Behaviours, "behaviour updates",
                          &RunUpdates);
    PlayerLoop::AddSystem(FramePhase::LateUpdate, LoopOrder::Behaviours, "behaviour late updates",
                          &RunLateUpdates);
    PlayerLoop::AddSystem(FramePhase::EndOfFrame, LoopOrder::Destroy, "destroys", &RunEndOfFrame,
                          &ResetAll);
}

namespace {

std::string TypeName(const Component& component) {
    const char* raw = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : raw;
    std::free(demangled);
    if (name.rfind("sv::", 0) == 0) {
        name.erase(0, 4);
    }
    return name;
}

bool Live(const GameObject& go) {
    return !go.isTemplate();
}

// Depth first, parent before children, including inactive objects.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform()->children()) {
        CollectSubtree(*child->gameObject(), out);
    }
}

std::vector<Component*> Snapshot(const GameObject& go) {
    std::vector<Component*> components;
    components.reserve(go.componentCount());
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        components.push_back(go.GetComponentAt(i));
    }
    return components;
}

template <class F>
void ForEachActiveBehaviour(std::vector<Behaviour*>& behaviours, std::string_view callback,
                            F&& call) {
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* b = behaviours[i];
        if (b != nullptr && b->isActiveAndEnabled()) {
            Lifecycle::Guard(*b, callback, [&] { call(*b); });
        }
    }
}

}  // namespace

void Lifecycle::ReportException(const Component& component, std::string_view callback,
                                std::string_view what) {
    const GameObject* go = component.gameObject();
    Debug::Write(LogType::Exception,
                 fmt::format("{}.{} on \"{}\": {}", TypeName(component), callback,
                             go != nullptr ? go->name() : std::string(), what));
}

Lifecycle::BuildScope::BuildScope() {
    ++state().buildDepth;
}

Lifecycle::BuildScope::~BuildScope() {
    State& s = state();
    if (--s.buildDepth > 0) {
        return;
    }
    // A build started by one of these callbacks (an Awake that instantiates) wakes its own
    // objects when it ends, before the rest of this list.
    const std::vector<Component*> pending = std::exchange(s.heldBack, {});
    for (Component* c : pending) {
        if (!c->IsDestroyed()) {
            SyncNow(*c);
        }
    }
}

GameObject* Lifecycle::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    state().objects.emplace(raw, std::move(object));
    return raw;
}

void Lifecycle::OnAttached(Component& component) {
    State& s = state();
    if (!Live(*component.gameObject())) {
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        b->slot_ = static_cast<int>(s.behaviours.size());
        s.behaviours.push_back(b);
        ++s.liveBehaviours;
        for (int p = 0; p < Behaviour::kFramePassCount; ++p) {
            if (b->frameCalls_->calls[p] != nullptr) {
                b->passSlots_[p] = static_cast<int>(s.passes[p].entries.size());
                s.passes[p].entries.push_back({nullptr, b});
            }
        }
    }
    Sync(component);
}

void Lifecycle::RefreshPasses(Behaviour& b) {
    State& s = state();
    const bool on = b.started_ && b.enabled_ && b.gameObject()->activeInHierarchy();
    for (int p = 0; p < Behaviour::kFramePassCount; ++p) {
        if (b.passSlots_[p] >= 0) {
            s.passes[p].entries[b.passSlots_[p]].call = on ? b.frameCalls_->calls[p] : nullptr;
        }
    }
}

void Lifecycle::RefreshPasses(const GameObject& go) {
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(go.GetComponentAt(i))) {
            RefreshPasses(*b);
        }
    }
}

void Lifecycle::Sync(Component& component) {
    State& s = state();
    if (s.buildDepth > 0) {
        s.heldBack.push_back(&component);
        return;
    }
    SyncNow(component);
}

void Lifecycle::SyncNow(Component& c) {
    GameObject& go = *c.gameObject();
    if (c.IsDestroyed() || !Live(go)) {
        return;
    }
    if (go.activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
        if (c.IsDestroyed()) {
            return;
        }
    }
    const bool on = c.awoken_ && go.activeInHierarchy() && c.enabledSelf();
    if (on && !c.enabledActive_) {
        c.enabledActive_ = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
        if (auto* b = dynamic_cast<Behaviour*>(&c); b != nullptr && !c.IsDestroyed()) {
            QueueStart(*b);
        }
    } else if (!on && c.enabledActive_) {
        c.enabledActive_ = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Lifecycle::QueueStart(Behaviour& b) {
    if (b.started_ || b.startSlot_ >= 0) {
        return;
    }
    std::vector<Behaviour*>& queue = state().startQueue;
    b.startSlot_ = static_cast<int>(queue.size());
    queue.push_back(&b);
}

void Lifecycle::RefreshActivation(GameObject& root) {
    std::vector<GameObject*> changed;
    const Transform* parent = root.transform()->parent();
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy();
    // Flags of the whole subtree first, so callbacks see a settled hierarchy.
    auto update = [&](auto& self, GameObject& go, bool above) -> void {
        const bool now = above && go.activeSelf_ && !go.IsDestroyed() && !go.destroying_;
        if (now == go.activeInHierarchy_ && &go != &root) {
            return;
        }
        if (now != go.activeInHierarchy_) {
            go.activeInHierarchy_ = now;
            changed.push_back(&go);
        }
        for (Transform* child : go.transform()->children()) {
            self(self, *child->gameObject(), now);
        }
    };
    update(update, root, parentActive);
    for (GameObject* go : changed) {
        RefreshPasses(*go);
    }
    for (GameObject* go : changed) {
        for (Component* c : Snapshot(*go)) {
            // Deactivating the object ends its behaviours' routines (disabling one does not).
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !go->activeInHierarchy()) {
                RoutineRunner::StopAll(*b);
            }
            Sync(*c);
        }
    }
}

bool Lifecycle::IsTemplateObject(const Object& object) {
    if (const auto* go = dynamic_cast<const GameObject*>(&object)) {
        return go->isTemplate();
    }
    if (const auto* c = dynamic_cast<const Component*>(&object)) {
        return c->gameObject() != nullptr && c->gameObject()->isTemplate();
    }
    return false;
}

void Lifecycle::RefuseTemplateDestroy(const Object& object) {
    // Templates are shared by every clone made from them.
    Debug::LogError(fmt::format("Destroying the template \"{}\" is not allowed", object.name()));
}

void Lifecycle::RequestDestroy(Object& object) {
    if (object.IsDestroyed() || object.destroyQueued_) {
        return;
    }
    object.destroyQueued_ = true;
    state().destroyQueue.push_back(&object);
}

void Lifecycle::DestroyNow(Object& object) {
    if (object.IsDestroyed() || object.destroying_) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*go);
    } else if (dynamic_cast<Transform*>(&object) != nullptr) {
        Debug::LogError(fmt::format(
            "Destroying the Transform of \"{}\" is not allowed; destroy the game object instead",
            object.name()));
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*c);
    }
}

void Lifecycle::DestroyGameObject(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        go->destroying_ = true;
        go->activeInHierarchy_ = false;
        RefreshPasses(*go);
    }
    for (GameObject* go : subtree) {
        for (Component* c : Snapshot(*go)) {
            SyncNow(*c);
        }
    }
    for (GameObject* go : subtree) {
        for (Component* c : Snapshot(*go)) {
            if (c->awoken_ && !c->IsDestroyed()) {
                Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
    }
    // Out of the hierarchy: the root leaves its parent's children or its scene's roots.
    if (auto* siblings = root.transform()->Siblings()) {
        std::erase(*siblings, root.transform());
    }
    root.transform()->parent_ = nullptr;
    root.transform()->Touch();
    Bury(subtree);
}

// Handles die and memory waits in the graveyard for the end of the frame.
void Lifecycle::Bury(const std::vector<GameObject*>& subtree) {
    State& s = state();
    for (GameObject* go : subtree) {
        for (const auto& c : go->components_) {
            MarkDead(*c);
        }
        go->handle_->object = nullptr;
        if (auto it = s.objects.find(go); it != s.objects.end()) {
            s.graveyard.push_back(std::move(it->second));
            s.objects.erase(it);
        }
    }
}

void Lifecycle::DestroyComponent(Component& c) {
    State& s = state();
    c.destroying_ = true;
    GameObject& go = *c.gameObject();
    if (c.enabledActive_) {
        c.enabledActive_ = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awoken_) {
        Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    if (c.IsDestroyed()) {
        return;  // the object went with its game object meanwhile
    }
    MarkDead(c);
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        s.graveyard.push_back(std::move(*it));
        list.erase(it);
        ++go.componentsVersion_;
    }
}

void Lifecycle::MarkDead(Component& c) {
    State& s = state();
    if (c.IsDestroyed()) {
        return;
    }
    c.handle_->object = nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        RoutineRunner::StopAll(*b);
        if (b->slot_ >= 0) {
            s.behaviours[b->slot_] = nullptr;
            b->slot_ = -1;
            --s.liveBehaviours;
        }
        for (int p = 0; p < Behaviour::kFramePassCount; ++p) {
            if (b->passSlots_[p] >= 0) {
                s.passes[p].entries[b->passSlots_[p]] = {};
                ++s.passes[p].holes;
                b->passSlots_[p] = -1;
            }
        }
        if (b->startSlot_ >= 0) {
            s.startQueue[b->startSlot_] = nullptr;
            b->startSlot_ = -1;
        }
    }
}

void Lifecycle::DiscardTemplate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    Bury(subtree);
}

void Lifecycle::MoveToSurvivors(GameObject& go) {
    if (!Live(go) || go.IsDestroyed()) {
        return;
    }
    if (go.transform()->parent() != nullptr) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    const int survivor = SceneManager::survivorHandle();
    if (go.sceneHandle_ == survivor) {
        return;
    }
    if (auto* siblings = go.transform()->Siblings()) {
        std::erase(*siblings, go.transform());
    }
    go.SetSceneRecursive(survivor);
    SceneManager::Find(survivor)->roots.push_back(go.transform());
}

void Lifecycle::RunStarts() {
    State& s = state();
    // Starts queued by a Start run in the same pass.
    for (std::size_t i = 0; i < s.startQueue.size(); ++i) {
        Behaviour* b = s.startQueue[i];
        if (b == nullptr) {
            continue;
        }
        s.startQueue[i] = nullptr;
        b->startSlot_ = -1;
        // One switched off meanwhile is queued again when it is switched on.
        if (b->started_ || !b->isActiveAndEnabled()) {
            continue;
        }
        b->started_ = true;
        RefreshPasses(*b);
        Guard(*b, "Start", [&] { b->Start(); });
    }
    s.startQueue.clear();
}

// One per-frame callback over the behaviours in creation order. Behaviours added during
// the pass sit past `count`: their first call comes next frame.
// Entries switched off, destroyed or made during the pass are seen as they stand when the
// pass reaches them; the entries vector may grow (and move) under a callback.
void Lifecycle::RunPass(int pass, std::string_view name) {
    std::vector<PassEntry>& entries = state().passes[pass].entries;
    const std::size_t count = entries.size();
    // Read again for each call: a callback can add behaviours, moving the entries.
    auto run = [&entries, name](std::size_t i) {
        const PassEntry entry = entries[i];
        if (entry.call != nullptr) {
            Guard(*entry.behaviour, name, [&entry] { entry.call(*entry.behaviour); });
        }
    };
    if (count < kPrefetchFrom) {
        for (std::size_t i = 0; i < count; ++i) {
            run(i);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) {
            PrefetchOwnFields(entries[i + kPrefetchAhead].behaviour);
        }
        run(i);
    }
}

void Lifecycle::RunUpdates() {
    RunStarts();
    RunPass(Behaviour::kUpdatePass, "Update");
}

void Lifecycle::RunFixedUpdates() {
    RunPass(Behaviour::kFixedUpdatePass, "FixedUpdate");
}

void Lifecycle::RunLateUpdates() {
    RunPass(Behaviour::kLateUpdatePass, "LateUpdate");
}

void Lifecycle::Compact() {
    State& s = state();
    if (s.liveBehaviours != s.behaviours.size()) {
        std::erase(s.behaviours, nullptr);
        for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
            s.behaviours[i]->slot_ = static_cast<int>(i);
        }
    }
    for (int p = 0; p < Behaviour::kFramePassCount; ++p) {
        Pass& pass = s.passes[p];
        if (pass.holes == 0) {
            continue;
        }
        std::erase_if(pass.entries, [](const PassEntry& e) { return e.behaviour == nullptr; });
        for (std::size_t i = 0; i < pass.entries.size(); ++i) {
            pass.entries[i].behaviour->passSlots_[p] = static_cast<int>(i);
        }
        pass.holes = 0;
    }
}

void Lifecycle::RunEndOfFrame() {
    State& s = state();
    // Destroy callbacks may queue further destroys; they are carried out in this pass too.
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        Object* object = s.destroyQueue[i];
        object->destroyQueued_ = false;
        DestroyNow(*object);
    }
    s.destroyQueue.clear();
    s.graveyard.clear();
    Compact();
}

void Lifecycle::ResetAll() {
    State& s = state();
    // Freed first, so that whatever their destructors queue is dropped with the rest.
    {
        auto objects = std::move(s.objects);
        auto graveyard = std::move(s.graveyard);
        s.objects.clear();
        s.graveyard.clear();
    }
    s.startQueue.clear();
    s.destroyQueue.clear();
    s.heldBack.clear();
    s.buildDepth = 0;
    s.behaviours.clear();
    s.liveBehaviours = 0;
    for (Pass& pass : s.passes) {
        pass = {};
    }
    SceneManager::ResetScenes();
}

void Lifecycle::SendApplicationPause(bool paused) {
    ForEachActiveBehaviour(state().behaviours, "OnApplicationPause",
                           [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Lifecycle::SendApplicationFocus(bool focused) {
    ForEachActiveBehaviour(state().behaviours, "OnApplicationFocus",
                           [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Lifecycle::SendApplicationQuit() {
    ForEachActiveBehaviour(state().behaviours, "OnApplicationQuit",
                           [](Behaviour& b) { b.OnApplicationQuit(); });
}

std::size_t Lifecycle::behaviourCount() {
    return state().liveBehaviours;
}
std::size_t Lifecycle::pendingFreeCount() {
    return state().graveyard.size();
}

}  // namespace sv
