/*
 * Runs the state machines of registered animators from one system in the Update phase.
 * Construction registers an animator, and Rebind turns the shared, read-only controller into that
 * animator's own parameters and layer states, which the setters and Play then change. Each pass
 * calls Evaluate, which per layer takes at most one transition, advances the normalised time and
 * fires the events crossed, and afterwards calls the IK receivers. layers_ runs parallel to the
 * controller's layers, so one layer number indexes both, and a change of controller has to go
 * through Rebind.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/animation/AnimatorInterfaces.h"

namespace sv {
namespace {

// The registry is fetched on the first call and the same reference serves construction,
// destruction and the pass.
ComponentRegistry<Animator>& Animators() {
    static ComponentRegistry<Animator>& animators =
        Lifecycle::KeepWithWorld<ComponentRegistry<Animator>>();
    return animators;
}

}  // namespace

// The animation pass: legacy clip players and animators, after behaviours' Update.
void EnsureAnimationSystem() {
    // The static initialiser runs its lambda a single time, so although each default-constructed
    // animator calls this function, the system is added once and no animator is evaluated twice in
    // a frame.
    static const bool registered = [] {
        PlayerLoop::AddSystem(FramePhase::Update, 400, "Animation", [] {
            Animation::AdvanceAll(Time::deltaTime());
            // An animator destroyed by an earlier one's event has left and is skipped.
            Animators().ForEach([](Animator& a) {
                // Inactive or detached animators are passed over, so their time and triggers stand
                // still. The update mode picks the clock: with UnscaledTime an animator does not
                // follow the scaled delta.
                if (a.gameObject() != nullptr && a.isActiveAndEnabled()) {
                    a.Evaluate(a.updateMode == AnimatorUpdateMode::UnscaledTime
                                   ? Time::unscaledDeltaTime()
                                   : Time::deltaTime());
                }
            });
        });
        return true;
    }();
    (void)registered;
}

// Hashes the name once and compares it with both stored hashes, so "Run" and "Base Layer.Run" both
// match a state Run in the layer Base Layer.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would flip the upper bits and give a different hash per platform.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Ids use the full 32 bits and can be negative, so a negative id does not mean "not found".
    return static_cast<int>(h);
}

Animator::Animator() {
    EnsureAnimationSystem();
    Animators().Add(*this, registered_);
}

// The copy takes the settings, controller and bones but not the running state: Rebind starts it at
// the default states and parameter values. It registers through its own slot, since registered_
// belongs to one animator.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      applyRootMotion(other.applyRootMotion),
      speed(other.speed),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      controller_(other.controller_),
      bones_(other.bones_) {
    Animators().Add(*this, registered_);
    Rebind();
}

Animator::~Animator() {
    Animators().Remove(registered_);
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Discards all parameter values, layer weights and playback positions and rebuilds them from the
// controller. Without a controller both containers stay empty, which is what makes layerCount() 0
// and the range checks elsewhere fail. IK goals and bones are left alone.
void Animator::Rebind() {
    parameters_.clear();
    layers_.clear();
    if (!controller_) {
        return;
    }
    for (const auto& p : controller_->parameters) {
        Parameter value{p.type};
        value.f = p.defaultFloat;
        value.i = p.defaultInt;
        // A trigger starts unset even if its definition has a true default; otherwise a transition
        // could fire straight after a rebind.
        value.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        parameters_[StringToHash(p.name)] = value;
    }
    for (const auto& layer : controller_->layers) {
        LayerState state;
        state.weight = layer.defaultWeight;
        // -1 marks a layer without states, which EvaluateLayer skips. A default name that matches
        // nothing leaves the first state chosen.
        state.state = layer.states.empty() ? -1 : 0;
        if (!layer.defaultState.empty()) {
            for (std::size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == layer.defaultState) {
                    state.state = static_cast<int>(i);
                }
            }
        }
        layers_.push_back(state);
    }
}

// The reset put off by OnDisable happens here, so the old state and parameters can still be read
// while the animator is disabled.
void Animator::OnEnable() {
    if (forgotten_) {
        forgotten_ = false;
        Rebind();
    }
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) {
        forgotten_ = true;
    }
}

// A parameter of another type counts as missing, so SetBool on a Float warns and changes nothing.
// The const overload used by the getters gives null without a warning, and they then return false
// or 0.
Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type) {
    const auto it = parameters_.find(id);
    if (it == parameters_.end() || it->second.type != type) {
        Debug::LogWarning(
            "Animator: parameter " + std::to_string(id) + " does not exist on " +
            (gameObject() != nullptr ? gameObject()->name() : std::string("an animator")));
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::FindParameter(int id,
                                                   AnimatorControllerParameterType type) const {
    const auto it = parameters_.find(id);
    // The end check comes first, so the type is read only from an entry that exists.
    return it == parameters_.end() || it->second.type != type ? nullptr : &it->second;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool)) {
        p->b = value;
    }
}
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool);
    return p != nullptr && p->b;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float)) {
        p->f = value;
    }
}
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float);
    return p != nullptr ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int)) {
        p->i = value;
    }
}
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int);
    return p != nullptr ? p->i : 0;
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger)) {
        // Triggers share the b field with bools; the parameter type tells ConsumeTriggers which
        // ones to clear.
        p->b = true;
    }
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger)) {
        p->b = false;
    }
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller_) {
        return -1;
    }
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
        if (controller_->layers[i].name == layerName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) {
        layers_[layer].weight = Mathf::Clamp01(weight);
    }
}

// Expects a controller and a layer in range; callers check both. The first state of that name
// wins, and -1 means there is none.
int Animator::StateIndex(int layer, std::string_view name) const {
    const auto& states = controller_->layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        return;
    }
    for (int l = 0; l < layerCount(); ++l) {
        // With -1 the loop tries each layer in turn and stops at the first that has the state; any
        // other value admits that one layer, so an out-of-range number ends in the warning.
        if (layer != -1 && l != layer) {
            continue;
        }
        const int index = StateIndex(l, stateName);
        if (index >= 0) {
            layers_[l].state = index;
            layers_[l].normalizedTime = normalizedTime;
            // Marks the start as not yet played, so the next pass counts an event lying exactly at
            // normalizedTime as crossed.
            layers_[l].entered = true;
            return;
        }
    }
    Debug::LogWarning("Animator.Play: state could not be found: " + std::string(stateName));
}

bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) {
        return false;
    }
    const auto& l = controller_->layers[layer];
    return std::any_of(l.states.begin(), l.states.end(), [&](const AnimatorStateDef& s) {
        return StringToHash(s.name) == stateHash ||
               StringToHash(l.name + "." + s.name) == stateHash;
    });
}

// An unknown layer, or one without states, yields the default info, whose length is 0.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) {
        return info;
    }
    const auto& layerDef = controller_->layers[layer];
    const auto& state = layerDef.states[layers_[layer].state];
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(layerDef.name + "." + state.name);
    info.normalizedTime = layers_[layer].normalizedTime;
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

// All conditions must hold, so an empty list is always satisfied and leaves the exit time as the
// only gate. A condition on an unknown parameter fails the whole transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const auto it = parameters_.find(StringToHash(c.parameter));
        if (it == parameters_.end()) {
            return false;
        }
        const Parameter& p = it->second;
        // Puts every type on one numeric scale for the threshold modes: ints are converted, and a
        // bool or trigger counts as 1 or 0.
        const float value = p.type == AnimatorControllerParameterType::Float ? p.f
                            : p.type == AnimatorControllerParameterType::Int
                                ? static_cast<float>(p.i)
                                : (p.b ? 1.0f : 0.0f);
        bool holds = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                holds = p.b;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = !p.b;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                holds = value == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = value != c.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Clears just the triggers this transition names; bools keep their value. EvaluateLayer calls it
// only once the target state is found, so a transition that cannot be taken uses up no trigger.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const auto it = parameters_.find(StringToHash(c.parameter));
        if (it != parameters_.end() &&
            it->second.type == AnimatorControllerParameterType::Trigger) {
            it->second.b = false;
        }
    }
}

// Covers the stretch from `from` to `to`, with the end included and the start only on entry. The
// previous pass already fired an event at its own end, so counting the start again would fire it
// twice.
void Animator::FireEvents(const AnimatorStateDef& state, float from, float to, bool fromIncluded) {
    if (state.events.empty() || to <= from) {
        return;
    }
    std::vector<IAnimationEventReceiver*> receivers = GetComponents<IAnimationEventReceiver>();
    if (receivers.empty()) {
        return;
    }
    for (const auto& e : state.events) {
        // An event at t fires once per pass of the timeline over t (every loop for a looping
        // state).
        const float first = std::ceil(from - e.normalizedTime);
        // k is the loop number. For an event at 0.25 and a pass from 1.2 to 1.3, first is
        // ceil(0.95) = 1, so the event is tried at 1.25 and fires; k = 2 gives 2.25, past the end.
        for (float k = std::max(first, 0.0f); k + e.normalizedTime <= to; k += 1.0f) {
            const float at = k + e.normalizedTime;
            if (at < from || (at == from && !fromIncluded)) {
                continue;
            }
            // A state that does not loop keeps counting past 1, so later rounds must be cut off or
            // its events would repeat.
            if (!state.loop && k > 0.0f) {
                break;
            }
            for (IAnimationEventReceiver* r : receivers) {
                // The receiver interface is not itself a Component, so the cast crosses over to
                // the component that implements it.
                Lifecycle::Guard(dynamic_cast<Component&>(*r), "OnAnimationEvent",
                                 [&] { r->OnAnimationEvent(e); });
            }
        }
    }
}

void Animator::EvaluateLayer(int layer, float dt) {
    const auto& layerDef = controller_->layers[layer];
    LayerState& ls = layers_[layer];
    if (ls.state < 0) {
        return;
    }
    // Transitions from any state take precedence over the current state's own.
    const std::string& current = layerDef.states[ls.state].name;
    // Pass 0 looks at transitions with an empty `from`, pass 1 at those from the current state.
    // Within a pass the authored order decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : layerDef.transitions) {
            const bool fromHere = pass == 0 ? t.from.empty() : t.from == current;
            // Normalised time is not wrapped at 1, so a looping state with exit time 0.75 still
            // qualifies at 1.2.
            if (!fromHere || (t.hasExitTime && ls.normalizedTime < t.exitTime) ||
                !ConditionsHold(t)) {
                continue;
            }
            const int to = StateIndex(layer, t.to);
            if (to < 0) {
                continue;
            }
            ConsumeTriggers(t);
            ls.state = to;
            // Time beyond the exit point is not carried over: the new state starts at 0 and then
            // receives this pass's whole dt below.
            ls.normalizedTime = 0.0f;
            ls.entered = true;
            // Ends the outer loop too, so a second transition has to wait for the next pass.
            pass = 2;
            break;
        }
    }
    const AnimatorStateDef& state = layerDef.states[ls.state];
    const float length = state.length > 0.0f ? state.length : 1.0f;
    const float from = ls.normalizedTime;
    const bool fromIncluded = ls.entered;
    // Cleared before the events fire, because a receiver may call Play, which sets it again for
    // the state it starts.
    ls.entered = false;
    // Seconds become fractions of the state's length: dt 0.5 at speed 1 and state speed 2 over
    // length 4 adds 0.25.
    ls.normalizedTime += dt * speed * state.speed / length;
    // Has to stay the last step: a receiver may rebind the animator, which rebuilds layers_ and
    // leaves ls dangling.
    FireEvents(state, from, ls.normalizedTime, fromIncluded);
}

void Animator::Evaluate(float dt) {
    if (!controller_) {
        return;
    }
    // An event receiver may swap the controller; the states being evaluated must outlive it.
    const std::shared_ptr<const RuntimeAnimatorController> evaluating = controller_;
    // layerCount() is read again each round because a callback can swap the controller; if it is
    // removed, the count drops to 0 and the loops end before using it.
    for (int l = 0; l < layerCount(); ++l) {
        EvaluateLayer(l, dt);
    }
    // Runs after all layers have advanced, so IK receivers see the states this pass settled on.
    for (int l = 0; l < layerCount(); ++l) {
        if (!controller_->layers[l].ikPass) {
            continue;
        }
        for (IAnimatorIKReceiver* r : GetComponents<IAnimatorIKReceiver>()) {
            Lifecycle::Guard(dynamic_cast<Component&>(*r), "OnAnimatorIK",
                             [&] { r->OnAnimatorIK(l); });
        }
    }
}

std::string_view Animator::BoneName(HumanBodyBones bone) {
    switch (bone) {
        case HumanBodyBones::Hips:
            return "Hips";
        case HumanBodyBones::Spine:
            return "Spine";
        case HumanBodyBones::Chest:
            return "Chest";
        case HumanBodyBones::UpperChest:
            return "UpperChest";
        case HumanBodyBones::Neck:
            return "Neck";
        case HumanBodyBones::Head:
            return "Head";
        case HumanBodyBones::LeftUpperArm:
            return "LeftUpperArm";
        case HumanBodyBones::RightUpperArm:
            return "RightUpperArm";
        case HumanBodyBones::LeftHand:
            return "LeftHand";
        case HumanBodyBones::RightHand:
            return "RightHand";
        case HumanBodyBones::LeftFoot:
            return "LeftFoot";
        case HumanBodyBones::RightFoot:
            return "RightFoot";
    }
    return "";
}

void Animator::SetBoneTransform(HumanBodyBones bone, Transform* transform) {
    bones_[static_cast<int>(bone)] = transform;
}

// A bone set earlier wins while its reference still holds; otherwise the search takes the first
// transform whose object has exactly the bone's name, and null means none has. The result is not
// stored, so each such call searches again.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto it = bones_.find(static_cast<int>(bone));
    if (it != bones_.end() && it->second) {
        return it->second.get();
    }
    const std::string_view name = BoneName(bone);
    Transform* found = nullptr;
    for (Transform* t : GetComponentsInChildren<Transform>(true)) {
        if (t->gameObject()->name() == name) {
            found = t;
            break;
        }
    }
    return found;
}

}  // namespace sv
