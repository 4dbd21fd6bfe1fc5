#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"
#include "platform/engine/math/Math.h"

namespace sv {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftUpperArm,
    RightUpperArm,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot
};
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs a state machine of named states over its parameters once per frame (after the
// behaviours' per-frame callbacks), fires the states' timeline events, then runs the IK
// pass. Like the engine it stands in for, deactivating the object forgets the state and the
// parameters unless keepAnimatorStateOnDisable is set.
class Animator : public Behaviour {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);

    bool applyRootMotion = false;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const { return parameters_.count(id) > 0; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Switches at once; layer -1 means the first layer that has the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Back to the default states and parameter values.
    void Rebind();

    // Inverse kinematics, set during the IK pass and read by the rig.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
        Goal(goal).position = position;
    }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
        Goal(goal).rotation = rotation;
    }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) {
        Goal(goal).positionWeight = Mathf::Clamp01(weight);
    }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) {
        Goal(goal).rotationWeight = Mathf::Clamp01(weight);
    }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = Mathf::Clamp01(weight); }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_; }

    // The bone set for `bone`, else the descendant named after it ("Spine", "LeftHand" ...).
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneTransform(HumanBodyBones bone, Transform* transform);
    static std::string_view BoneName(HumanBodyBones bone);

    // One animation pass of `dt` seconds (the engine calls it every frame).
    void Evaluate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float normalizedTime = 0.0f;
        float weight = 1.0f;
        bool entered = true;  // the next pass starts the state: events at its start time fire
    };
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    Parameter* FindParameter(int id, AnimatorControllerParameterType type);
    const Parameter* FindParameter(int id, AnimatorControllerParameterType type) const;
    IKGoal& Goal(AvatarIKGoal goal) { return ik_[static_cast<int>(goal)]; }
    const IKGoal& Goal(AvatarIKGoal goal) const { return ik_[static_cast<int>(goal)]; }
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    int StateIndex(int layer, std::string_view name) const;
    void EvaluateLayer(int layer, float dt);
    void FireEvents(const AnimatorStateDef& state, float from, float to, bool fromIncluded);

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::unordered_map<int, Parameter> parameters_;
    std::vector<LayerState> layers_;
    std::array<IKGoal, 4> ik_{};
    Vector3 lookAtPosition_;
    float lookAtWeight_ = 0.0f;
    std::unordered_map<int, Ref<Transform>> bones_;
    bool forgotten_ = false;
    ComponentRegistry<Animator>::Slot registered_;
};

}  // namespace sv
