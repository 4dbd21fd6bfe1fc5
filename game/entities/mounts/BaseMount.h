#pragma once

#include <memory>
#include <vector>

#include "game/data/config/CD_SoundList.h"
#include "game/data/enums/MountType.h"
#include "game/data/enums/SoundType.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioSource.h"

namespace sv {

class PlayerSoldier;

// What the player's soldier can ride or man: horse, vehicles, mech, turret, plane. Each kind
// moves by the joystick's direction and takes a driver on and off; every mount shows its
// damage in stages and hums its engine.
class BaseMount : public BaseUnitMono {
public:
    // Below this share of its health a mount starts showing damage.
    static constexpr float kDamageShownBelow = 0.5f;
    // Above this speed the moving clip plays.
    static constexpr float kMovingSoundSpeed = 1.0f;

    ~BaseMount() override;

    // Each mount template carries its kind.
    MountType mountType = MountType::NONE;
    bool isDamageStageAdditive = false;
    std::vector<Ref<GameObject>> damageStages;
    SoundType idleSound = SoundType::NONE;
    SoundType movingSound = SoundType::NONE;
    std::shared_ptr<AudioClip> idleClip;
    std::shared_ptr<AudioClip> movingClip;
    Ref<AudioSource> audioSource;
    // The game's own list when not authored.
    Ref<CD_SoundList> _cdSoundList;

    virtual void Move(const Vector3& direction) = 0;
    virtual bool hasDriver() const = 0;
    virtual void AttachDriver(PlayerSoldier& soldier) = 0;
    virtual void DetachCurrentDriver() = 0;
    // Health under half shows stage s = floor((1 - 2 x ratio) x (stages - 1)); healing does
    // not take stages off again, only a new record does.
    virtual void UpdateDamageStage();

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void TakeDamage(int amount) override;
    // The moving clip above walking pace, else the idle one; always playing.
    void SoundLoop(float speed);

    void Awake() override;
};

}  // namespace sv
