#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/animation/AnimationClip.h"

namespace sv {

// The legacy clip player: clips by name, one or more playing, each ending by its wrap mode.
class Animation : public Behaviour {
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    // The clip `Play()` plays.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The names clips are held under, in the order they were added.
    std::vector<std::string> GetClipNames() const;

    // Plays the clip and stops the others; a clip already playing goes on from where it is.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Seconds into the clip, 0 for an unknown name.
    float GetTime(std::string_view name) const;

    void Start() override;
    void OnDisable() override;

    static void AdvanceAll(float dt);

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        bool playing = false;
        float time = 0.0f;
    };
    State* Find(std::string_view name);
    const State* Find(std::string_view name) const;
    void Advance(float dt);

    std::vector<State> states_;
    ComponentRegistry<Animation>::Slot registered_;
};

}  // namespace sv
