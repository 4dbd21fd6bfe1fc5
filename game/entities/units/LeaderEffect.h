#pragma once

#include <optional>
#include <vector>

#include "game/data/vo/UnitBoost.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseUnitMono;
class Collider;
class ParticleSystem;
class TriggerUtil;

// The player's leader aura: friendly soldiers inside it fight better (the leader flag, a
// hit-chance multiplier and the aura's boosts) until they leave, the aura is switched off or
// they go back to their pool.
class LeaderEffect : public Behaviour {
public:
    static constexpr float kParticleSizePerRadius = 2.2f;

    LeaderEffect() = default;
    // A clone marks nobody yet.
    LeaderEffect(const LeaderEffect& other)
        : Behaviour(other),
          triggerUtil(other.triggerUtil),
          mainParticle(other.mainParticle),
          subParticle(other.subParticle),
          _multiplier(other._multiplier),
          boosts(other.boosts) {}

    Ref<TriggerUtil> triggerUtil;
    Ref<ParticleSystem> mainParticle;
    Ref<ParticleSystem> subParticle;
    float _multiplier = 0.0f;
    // None: the aura marks without boosting.
    std::optional<std::vector<UnitBoost>> boosts;

    void SetRadius(float radius);
    void SetMultiplier(float multiplier) { _multiplier = multiplier; }
    void SetBoosts(std::vector<UnitBoost> auraBoosts) { boosts = std::move(auraBoosts); }

    // One entry per mark: a unit that entered twice is listed twice.
    std::vector<BaseUnitMono*> units() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Mark {
        Ref<BaseUnitMono> unit;
        int returnToken;
    };

    void Enter(Collider& other);
    void Exit(Collider& other);
    static BaseUnitMono* FriendlySoldierOf(Collider& other);
    void MarkUnit(BaseUnitMono& unit);
    void ReleaseUnit(BaseUnitMono& unit);
    // Releases the first listing of the unit, if it has one.
    void ReleaseFirstMark(const BaseUnitMono& unit);
    void ReleaseAll();

    std::vector<Mark> _units;
    int enterToken_ = 0;
    int exitToken_ = 0;
};

}  // namespace sv
