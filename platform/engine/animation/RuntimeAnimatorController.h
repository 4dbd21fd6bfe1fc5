#pragma once

#include <string>
#include <vector>

namespace sv {

// A callback at a point of a state's or clip's timeline; the animator calls the receivers
// on its object when playback crosses it.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// From a named state (empty: from any state) to another, when every condition holds and,
// with an exit time, once the state's normalised time reaches it.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = true;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
};

struct AnimatorLayerDef {
    std::string name = "Base Layer";
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty
    float defaultWeight = 1.0f;
    bool ikPass = false;
};

// The authored state machine an animator runs: parameters and layers of states.
struct RuntimeAnimatorController {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;
};

}  // namespace sv
