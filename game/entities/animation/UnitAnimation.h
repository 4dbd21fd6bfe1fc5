#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animation.h"

namespace sv {

enum class ClipType {
    MOVE = 0,
    AIM = 1,
    FIRE = 2,
    DIE = 3,
    IDLE = 4,
    INJURED = 5,
    AIM_MOVE = 6,
    PUSH_BACK = 7,
    BOSS_MELEE = 8,
};

// One authored clip of a unit and the role it plays.
struct ClipMap {
    ClipType clipType = ClipType::MOVE;
    std::shared_ptr<AnimationClip> animationClip;
};

// Plays a unit's clips by role on the model's legacy clip player. A role without a clip plays
// nothing. Re-enabled units count as moving, so the first PlayMove after a pool trip is a no-op.
class UnitAnimation : public Behaviour {
public:
    static constexpr int kClipTypeCount = 9;

    std::vector<ClipMap> clips;
    Ref<Animation> animation;

    void PlayMove() { PlayUnless(ClipType::MOVE); }
    void PlayIdle();
    // Aiming never cuts a shot short.
    void PlayAim();
    void PlayAimMove() { PlayUnless(ClipType::AIM_MOVE); }
    // Always from the start of the fire clip, so every shot shows.
    void PlayFire(bool forcePlayAgain = false);
    void PlayInjured() { PlayUnless(ClipType::INJURED); }
    void PlayDead() { PlayUnless(ClipType::DIE); }
    void PlayBossMelee() { PlayUnless(ClipType::BOSS_MELEE); }
    void PlayPushBack() { PlayUnless(ClipType::PUSH_BACK); }
    void ToggleMove(bool isMoving);
    void ReplaceClip(ClipType clipType, const std::shared_ptr<AnimationClip>& clip);

    ClipType currentPlaying() const { return _currentPlaying; }
    bool hasSetup() const { return _hasSetup; }
    // The clip name mapped to a role; empty when the role has no clip.
    const std::string& ClipName(ClipType type) const { return _clipMap[Index(type)]; }

    void Awake() override;
    void OnDisable() override { _currentPlaying = ClipType::MOVE; }

private:
    static std::size_t Index(ClipType type) { return static_cast<std::size_t>(type); }
    void PlayUnless(ClipType type);
    void Play(ClipType type);

    std::array<std::string, kClipTypeCount> _clipMap;
    ClipType _currentPlaying = ClipType::MOVE;
    bool _hasSetup = false;
};

}  // namespace sv
