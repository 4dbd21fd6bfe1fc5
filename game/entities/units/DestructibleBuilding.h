#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/TransformVo.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class BoxCollider;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;

// One look of a breaking building: its root, the pieces thrown when it begins, their smoke,
// and where each piece sits when built.
struct DestructionPhase {
    Ref<Transform> phaseRoot;
    std::vector<Ref<Rigidbody>> phaseRigidbodies;
    std::vector<Ref<ParticleSystem>> phaseParticleSystems;
    std::vector<TransformVo> phaseRigidbodiesOrjLocation;
};

// A wall, gate, tower or barrier: breaks phase by phase as it loses health (each new phase
// throws its pieces), shakes and flashes at every hit, and crushes the units under it when
// it falls.
class DestructibleBuilding : public BaseUnitMono {
public:
    static constexpr float kPieceForce = 15.0f;
    static constexpr float kPieceRadius = 10.0f;
    static constexpr float kPieceUpwards = 5.0f;
    static constexpr float kPieceLifetime = 5.0f;
    static constexpr float kPieceShrinkSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kShakeStrength = 0.35f;
    static constexpr float kHitMaterialSeconds = 0.1f;

    DestructibleBuilding() = default;
    // A clone starts in no phase with no tween of its own.
    DestructibleBuilding(const DestructibleBuilding& other)
        : BaseUnitMono(other), phases(other.phases), meshRenderers(other.meshRenderers),
          destructionBoxCollider(other.destructionBoxCollider),
          destructionCastLayer(other.destructionCastLayer),
          defaultMaterial(other.defaultMaterial), hitMaterial(other.hitMaterial) {}

    std::vector<DestructionPhase> phases;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    Ref<BoxCollider> destructionBoxCollider;
    int destructionCastLayer = 0;
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Material> hitMaterial;

    int currentPhase() const { return _lastDamageIndex; }
    // The phase the current health calls for: 0 at full health, the last one at 0.
    int PhaseForHealth() const;

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void TakeDamage(int amount) override;
    void SelfDamage(int amount) { TakeDamage(amount); }

    // Authoring previews and aids.
    void ActivatePhaseInstant(int index);
    void ActivatePhaseRigidbodies(int index);
    void AutoFindMeshes();
    void AutoGeneratePhases(const std::vector<Transform*>& roots);

    void Awake() override;
    void OnEnable() override;
    void OnReturnFromPool() override;

protected:
    void OnUnitDied() override;

private:
    bool HasPhase(int index) const;
    void ResetAllPhases();
    // Marks phase `index` as the current one and shows its root; null past the phases.
    DestructionPhase* ShowPhase(int index);
    void PhaseInstant(int index);
    void ActivatePhase(int index);
    void ThrowPiece(Rigidbody& piece);
    void ShakeAndFlash();
    void SetMaterial(const std::shared_ptr<Material>& material, bool activeOnly) const;
    void EndHitTween();

    int _lastDamageIndex = 0;
    Tween _hitMatTween;
};

}  // namespace sv
