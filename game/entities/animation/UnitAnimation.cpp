/*
 * Maps clip roles to clip names and plays them on one clip player, remembering the current role so
 * that repeated requests, firing aside, do not restart a clip.
 */
#include "game/entities/animation/UnitAnimation.h"

namespace sv {

void UnitAnimation::Awake() {
    _clipMap.fill(std::string());
    if (Animation* player = animation.get()) {
        for (const std::string& name : player->GetClipNames()) {
            player->RemoveClip(name);
        }
        // If two entries share a role, both clips are added to the player but the later name wins
        // in the map.
        for (const ClipMap& entry : clips) {
            if (entry.animationClip) {
                _clipMap[Index(entry.clipType)] = entry.animationClip->name;
                player->AddClip(entry.animationClip, entry.animationClip->name);
            }
        }
    }
    _hasSetup = true;
}

void UnitAnimation::PlayUnless(ClipType type) {
    if (_currentPlaying != type) {
        Play(type);
    }
}

// The role becomes current even when it has no clip, whereas PlayIdle leaves the old role in place
// in that case.
void UnitAnimation::Play(ClipType type) {
    _currentPlaying = type;
    if (Animation* player = animation.get(); player != nullptr && !ClipName(type).empty()) {
        player->Play(ClipName(type));
    }
}

void UnitAnimation::PlayIdle() {
    if (_hasSetup && _currentPlaying != ClipType::IDLE && !ClipName(ClipType::IDLE).empty()) {
        Play(ClipType::IDLE);
    }
}

void UnitAnimation::PlayAim() {
    if (_currentPlaying != ClipType::AIM && _currentPlaying != ClipType::FIRE) {
        Play(ClipType::AIM);
    }
}

void UnitAnimation::PlayFire(bool /*forcePlayAgain*/) {
    _currentPlaying = ClipType::FIRE;
    Animation* player = animation.get();
    if (player == nullptr) {
        return;
    }
    // Stop and Rewind come first because Play on a clip that is already running would not start it
    // over.
    player->Stop();
    const std::string& name = ClipName(ClipType::FIRE);
    if (!name.empty()) {
        player->Rewind(name);
        player->Play(name);
    }
}

void UnitAnimation::ToggleMove(bool isMoving) {
    if (isMoving && _currentPlaying != ClipType::MOVE) {
        PlayMove();
    } else if (!isMoving && _currentPlaying == ClipType::MOVE) {
        PlayIdle();
    }
}

void UnitAnimation::ReplaceClip(ClipType clipType, const std::shared_ptr<AnimationClip>& clip) {
    const int index = static_cast<int>(clipType);
    if (index < 0 || index >= kClipTypeCount || !clip) {
        return;
    }
    std::string& mapped = _clipMap[Index(clipType)];
    if (Animation* player = animation.get()) {
        // The old clip goes before the new one is added: both may carry the same name, and a later
        // removal by name would take the new one.
        if (!mapped.empty() && player->GetClip(mapped) != nullptr) {
            player->RemoveClip(mapped);
        }
        player->AddClip(clip, clip->name);
    }
    mapped = clip->name;
    // A unit already in this role switches to the new clip at once.
    if (_currentPlaying == clipType) {
        Play(clipType);
    }
}

}  // namespace sv
