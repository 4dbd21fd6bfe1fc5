/*
 * Shows a building in one of several destruction phases, chosen by the share of health lost, and
 * plays its reactions to being hit and to falling. TakeDamage lets the base class act, then
 * compares PhaseForHealth with _lastDamageIndex and, on a change, resets the phases and throws the
 * new one's pieces. OnUnitVoSet takes the quiet path, where the pieces are hidden at once. Showing
 * a phase hides no other, so ResetAllPhases has to run first on both paths.
 */
#include "game/entities/units/DestructibleBuilding.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

// --- phases ---

int DestructibleBuilding::PhaseForHealth() const {
    const auto count = static_cast<int>(phases.size());
    // Without data, phases or a positive maximum the answer is phase 0, which also keeps the
    // division below from dividing by zero.
    if (unitVo() == nullptr || count == 0 || unitVo()->unitStatsVo.maxHealth <= 0) {
        return 0;
    }
    const UnitStatsVo& stats = unitVo()->unitStatsVo;
    const float lost = 1.0f - static_cast<float>(stats.currentHealth()) /
                                  static_cast<float>(stats.maxHealth);
    // The cast drops the fraction, so the last phase waits for zero health. With 4 phases and 100
    // maximum health, 50 left gives 0.5 * 3 = 1.5, phase 1, and 1 left gives 2.97, still phase 2.
    // The clamp covers health above the maximum or below zero.
    return std::clamp(static_cast<int>(lost * static_cast<float>(count - 1)), 0, count - 1);
}

bool DestructibleBuilding::HasPhase(int index) const {
    return index >= 0 && index < static_cast<int>(phases.size());
}

// Puts the pieces of every phase back as built and hides every root, but leaves _lastDamageIndex
// alone.
void DestructibleBuilding::ResetAllPhases() {
    for (DestructionPhase& phase : phases) {
        for (std::size_t i = 0; i < phase.phaseRigidbodies.size(); ++i) {
            const Ref<Rigidbody>& piece = phase.phaseRigidbodies[i];
            if (!piece) {
                continue;
            }
            // A shrink still pending from ThrowPiece would otherwise scale the restored piece down
            // and switch it off later.
            Tweens::Kill(piece->transform());
            piece->gameObject()->SetActive(true);
            piece->SetIsKinematic(true);
            // Poses are matched to pieces by index; a piece without a recorded pose stays where it
            // is.
            if (i < phase.phaseRigidbodiesOrjLocation.size()) {
                const TransformVo& pose = phase.phaseRigidbodiesOrjLocation[i];
                piece->transform()->SetLocalPosition(pose.position);
                piece->transform()->SetLocalRotation(pose.rotation);
                piece->transform()->SetLocalScale(pose.scale);
            }
        }
        if (phase.phaseRoot) {
            phase.phaseRoot->gameObject()->SetActive(false);
        }
    }
}

DestructionPhase* DestructibleBuilding::ShowPhase(int index) {
    // The index is recorded even when no such phase exists, so a building without phases settles
    // on 0 and TakeDamage sees no change.
    _lastDamageIndex = index;
    if (!HasPhase(index)) {
        return nullptr;
    }
    DestructionPhase& phase = phases[static_cast<std::size_t>(index)];
    if (phase.phaseRoot) {
        phase.phaseRoot->gameObject()->SetActive(true);
    }
    return &phase;
}

// Shows the phase as if its pieces had long since gone: no throw, no smoke.
void DestructibleBuilding::PhaseInstant(int index) {
    DestructionPhase* phase = ShowPhase(index);
    if (phase == nullptr) {
        return;
    }
    for (const Ref<Rigidbody>& piece : phase->phaseRigidbodies) {
        if (piece) {
            Tweens::Kill(piece->transform());
            piece->gameObject()->SetActive(false);
        }
    }
}

void DestructibleBuilding::ActivatePhase(int index) {
    DestructionPhase* phase = ShowPhase(index);
    if (phase == nullptr) {
        return;
    }
    for (const Ref<Rigidbody>& piece : phase->phaseRigidbodies) {
        if (piece) {
            ThrowPiece(*piece);
        }
    }
    for (const Ref<ParticleSystem>& smoke : phase->phaseParticleSystems) {
        if (smoke) {
            smoke->Play();
        }
    }
}

void DestructibleBuilding::ThrowPiece(Rigidbody& piece) {
    // A kinematic body ignores forces, so this has to come before the explosion.
    piece.SetIsKinematic(false);
    Transform* pieceTransform = piece.transform();
    Tweens::Kill(pieceTransform);
    // The blast is centred one unit above the building's own position, not on the piece, so pieces
    // fly away from the building.
    piece.AddExplosionForce(kPieceForce, transform()->position() + Vector3::up(), kPieceRadius,
                            kPieceUpwards, ForceMode::Impulse);
    // The piece lies for 5 seconds, shrinks for 0.1 and is then switched off. The callback holds a
    // Ref because the object may be destroyed during that wait.
    Ref<GameObject> pieceObject(piece.gameObject());
    TransformTweens::Scale(pieceTransform, Vector3::zero(), kPieceShrinkSeconds)
        .SetDelay(kPieceLifetime)
        .OnComplete([pieceObject] {
            if (pieceObject) {
                pieceObject->SetActive(false);
            }
        });
}

void DestructibleBuilding::ActivatePhaseInstant(int index) {
    ResetAllPhases();
    PhaseInstant(index);
}

void DestructibleBuilding::ActivatePhaseRigidbodies(int index) {
    ResetAllPhases();
    ActivatePhase(index);
}

// --- damage ---

void DestructibleBuilding::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    ResetAllPhases();
    // A building that is already damaged when its data arrives appears in the matching phase
    // without throwing anything.
    PhaseInstant(PhaseForHealth());
}

void DestructibleBuilding::TakeDamage(int amount) {
    BaseUnitMono::TakeDamage(amount);
    // Only a change of phase throws pieces. With 4 phases and 100 maximum health, falling from 70
    // to 60 moves from 0.9 to 1.2, so phase 0 gives way to phase 1. A heavy hit can skip phases,
    // and then only the last one reached is played.
    if (const int phase = PhaseForHealth(); phase != _lastDamageIndex) {
        ResetAllPhases();
        ActivatePhase(phase);
    }
    ShakeAndFlash();
}

void DestructibleBuilding::ShakeAndFlash() {
    // The previous shake and flash are ended before new ones start, so quick hits don't pile up
    // tweens on the same transform or let an old timer cut the new flash short.
    Tweens::Kill(transform(), true);
    EndHitTween();
    TransformTweens::ShakePosition(transform(), kShakeSeconds, Vector3::up() * kShakeStrength, 1, 90.0f, true);
    SetMaterial(hitMaterial, true);
    // The delayed call can outlive the building, so it checks a Ref instead of using a bare this.
    Ref<DestructibleBuilding> self(this);
    _hitMatTween = Tweens::DelayedCall(kHitMaterialSeconds, [self] {
                       if (self) {
                           self->SetMaterial(self->defaultMaterial, true);
                       }
                   }).SetUpdate(true);
}

void DestructibleBuilding::EndHitTween() {
    _hitMatTween.Kill(true);
    _hitMatTween = Tween();
}

void DestructibleBuilding::SetMaterial(const std::shared_ptr<Material>& material, bool activeOnly) const {
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (renderer && (!activeOnly || renderer->gameObject()->activeInHierarchy())) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void DestructibleBuilding::OnUnitDied() {
    BaseUnitMono::OnUnitDied();
    if (!destructionBoxCollider) {
        return;
    }
    const Bounds box = destructionBoxCollider->bounds();
    // One unit can own several colliders in the box; the set lets it be hurt once, while the
    // vector keeps the order in which units were found.
    std::unordered_set<const BaseUnitMono*> crushed;
    std::vector<Ref<BaseUnitMono>> victims;
    for (Collider* collider : Physics::OverlapBox(box.center, box.extents,
                                                  destructionBoxCollider->transform()->rotation(),
                                                  destructionCastLayer)) {
        auto* unit = collider->GetComponentInParent<BaseUnitMono>();
        if (unit != nullptr && unit != this && crushed.insert(unit).second) {
            victims.emplace_back(unit);
        }
    }
    // Victims are gathered before any is hurt, and each Ref is checked again, because damage to
    // one can set off further effects, such as another building's fall.
    for (const Ref<BaseUnitMono>& unit : victims) {
        if (unit && unit->unitVo() != nullptr) {
            unit->TakeDamage(unit->unitVo()->unitStatsVo.maxHealth);
        }
    }
}

// --- life cycle ---

void DestructibleBuilding::Awake() {
    ResetAllPhases();
    // The health may not be known yet, so the building starts whole; OnUnitVoSet corrects the
    // phase.
    PhaseInstant(0);
}

void DestructibleBuilding::OnEnable() {
    EndHitTween();
    // Inactive renderers are included here, since the timed restore in ShakeAndFlash passes over
    // them.
    SetMaterial(defaultMaterial, false);
}

void DestructibleBuilding::OnReturnFromPool() {
    // Pieces in flight and the material restore belong to this life of the building.
    EndHitTween();
    Tweens::Kill(transform());
    // No root is left showing after this; the next OnUnitVoSet picks the phase to show.
    ResetAllPhases();
    BaseUnitMono::OnReturnFromPool();
}

// --- authoring ---

void DestructibleBuilding::AutoFindMeshes() {
    meshRenderers.clear();
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>(true)) {
        meshRenderers.emplace_back(renderer);
    }
}

// Rebuilds the list from scratch, one phase per root in the given order, which is the order of
// growing damage. The roots must not be null.
void DestructibleBuilding::AutoGeneratePhases(const std::vector<Transform*>& roots) {
    phases.clear();
    for (Transform* root : roots) {
        DestructionPhase phase;
        phase.phaseRoot = root;
        for (Rigidbody* piece : root->GetComponentsInChildren<Rigidbody>(true)) {
            phase.phaseRigidbodies.emplace_back(piece);
            // Piece and pose are added together, which keeps the indexes that ResetAllPhases
            // relies on in step. The pieces must stand in their built positions when this runs.
            phase.phaseRigidbodiesOrjLocation.emplace_back(*piece->transform(), false);
        }
        for (ParticleSystem* smoke : root->GetComponentsInChildren<ParticleSystem>(true)) {
            phase.phaseParticleSystems.emplace_back(smoke);
        }
        phases.push_back(std::move(phase));
    }
}

}  // namespace sv
