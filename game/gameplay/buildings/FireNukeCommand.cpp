/*
 * Carries one nuke through a chain of callbacks: Execute spawns the bomb and asks for the enemy
 * clusters, the answer picks the target and starts the flight, landing deals the damage and shows
 * the explosion, and a timed routine hands control back. The command retains itself for that time,
 * and End releases it. The running_ flag is the shared guard: once it is false, late callbacks do
 * nothing. Level success, exit to the lobby and Cancel all take the same early way out through
 * OnLevelEnded.
 */
#include "game/gameplay/buildings/FireNukeCommand.h"

#include <algorithm>
#include <unordered_set>

#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

namespace {

template <class T>
T* Spawn(T& prefab, GameObject* root) {
    GameObject* made = Object::Instantiate(prefab.gameObject(),
                                           root != nullptr ? root->transform() : nullptr, false);
    return made->GetComponent<T>();
}

void SetPriority(const Ref<VirtualCamera>& camera, int priority) {
    if (camera) {
        camera->SetPriority(priority);
    }
}

// The reference is emptied as well as its object destroyed, so later checks of it fail at once and
// a second call does nothing.
template <class T>
void DestroyObjectOf(Ref<T>& ref) {
    if (ref) {
        Object::Destroy(ref->gameObject());
    }
    ref = Ref<T>();
}

}  // namespace

void FireNukeCommand::Execute(Ref<NukeHqBuildingMono> silo) {
    NukeBomb* prefab = prefabModel->FindPrefabOfType<NukeBomb>();
    if (prefab == nullptr || !silo) {
        return;
    }
    // The work goes on after Execute returns, so the command must be held until End calls Release.
    // The early return above comes before this and needs no release.
    Retain();
    running_ = true;
    levelSignals->LevelSuccess.AddListener(this, &FireNukeCommand::OnLevelEnded);
    uiSignals->OnExitToLobby.AddListener(this, &FireNukeCommand::OnLevelEnded);
    SetControlHeld(true);
    NukeBomb* bomb = Spawn(*prefab, contextView.get().get());
    bomb_ = Ref<NukeBomb>(bomb);
    SetPriority(bomb->bombCamera, kBombCameraPriority);
    bomb->transform()->SetPositionAndRotation(silo->nukeFirePos(), silo->nukeFireRot());

    gameplaySignals->OnEnemyClustersCalculated.AddOnce(this,
                                                       &FireNukeCommand::OnEnemyClustersCalculated);
    gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
    // The listener sets launched_, so the flag tells whether an answer came during the dispatch
    // itself. A later answer is not waited for.
    if (!launched_) {
        // Nobody counted the clusters: the nuke still flies, to the origin.
        gameplaySignals->OnEnemyClustersCalculated.RemoveListener(
            this, &FireNukeCommand::OnEnemyClustersCalculated);
        OnEnemyClustersCalculated({});
    }
    gameplaySignals->OnNukeButtonClick.Dispatch();
}

void FireNukeCommand::OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters) {
    // A command launches once: a second answer, or one that comes after the end, is dropped.
    if (launched_ || !running_ || !bomb_) {
        return;
    }
    launched_ = true;
    gameplaySignals->OnNukeFired.Dispatch();
    if (bomb_) {
        Fly(TargetOf(clusters, bomb_->transform()->position()));
    }
}

Vector3 FireNukeCommand::TargetOf(const std::vector<UnitClusterVo>& clusters, const Vector3& from) {
    std::vector<const UnitClusterVo*> fighting;
    for (const UnitClusterVo& cluster : clusters) {
        if (cluster.doesHaveAnyCombatUnits()) {
            fighting.push_back(&cluster);
        }
    }
    // Sorting by distance first, then taking only a strictly larger cluster, settles ties. With
    // sizes 5 at distance 8, 7 at 20 and 7 at 12, the order is 5, 7 (12), 7 (20): the 7 at
    // distance 12 replaces the 5, and the farther 7 does not replace it.
    std::stable_sort(fighting.begin(), fighting.end(), [&from](const auto* a, const auto* b) {
        return Vector3::Distance(a->clusterCenter, from) <
               Vector3::Distance(b->clusterCenter, from);
    });
    const UnitClusterVo* largest = nullptr;
    for (const UnitClusterVo* cluster : fighting) {
        if (largest == nullptr || cluster->soliders->size() > largest->soliders->size()) {
            largest = cluster;
        }
    }
    return largest != nullptr ? largest->clusterCenter : Vector3::zero();
}

// x and z straight over the whole flight; the height up to above the halfway mark with the
// first half, then down onto the target.
void FireNukeCommand::Fly(const Vector3& target) {
    Transform* missile = bomb_->transform();
    const float half = kFlightSeconds / 2.0f;
    // The arc height is added to the mean of both heights. From y 2 to a target at y 0 the peak is
    // 1 + 10 = 11, reached after 2 s, with the last 2 s spent coming down.
    const float peak = (target.y + missile->position().y) / 2.0f + kArcHeight;
    TransformTweens::MoveX(missile, target.x, kFlightSeconds).SetEase(Ease::Linear);
    TransformTweens::MoveZ(missile, target.z, kFlightSeconds).SetEase(Ease::Linear);
    TransformTweens::MoveY(missile, peak, half).SetEase(Ease::OutSine);
    // The delay keeps the two height tweens from pulling on y at the same time. This one ends
    // together with x and z, so its completion marks the landing, and the captured self keeps the
    // command alive until then.
    TransformTweens::MoveY(missile, target.y, half)
        .SetDelay(half)
        .SetEase(Ease::InSine)
        .OnComplete([self = shared_from_this(), this] { OnLanded(); });
}

void FireNukeCommand::OnLanded() {
    // The tween may complete after the level has ended and the bomb is gone.
    if (!running_ || !bomb_) {
        return;
    }
    SetPriority(bomb_->bombCamera, 0);
    // Position and radius are read before the bomb is destroyed, since both come from it.
    Vector3 point = bomb_->transform()->position();
    point.y = kExplosionHeight;
    const float radius = bomb_->nukeRadius;
    DestroyObjectOf(bomb_);
    DealDamage(point, radius);
    ShowExplosion(point);
}

void FireNukeCommand::DealDamage(const Vector3& point, float radius) const {
    std::unordered_set<const BaseUnitMono*> seen;
    std::vector<Ref<BaseUnitMono>> victims;
    for (Collider* collider :
         Physics::OverlapSphere(point, radius, LayerMask::GetMask({"Enemy"}))) {
        BaseUnitMono* unit = collider->GetComponentInParent<BaseUnitMono>();
        // A unit with several colliders turns up once for each, and the insert into seen lets only
        // the first through. Units of team 0 are passed over even on the Enemy layer.
        if (unit != nullptr && unit->unitVo() != nullptr && unit->unitVo()->team != 0 &&
            seen.insert(unit).second) {
            victims.emplace_back(unit);
        }
    }
    // A death can take other objects with it: each victim is checked before its hit.
    for (const Ref<BaseUnitMono>& unit : victims) {
        if (unit && unit->unitVo() != nullptr) {
            unit->TakeDamage(unit->unitVo()->unitStatsVo.isBoss ? kBossDamage : kDamage);
        }
    }
}

void FireNukeCommand::ShowExplosion(const Vector3& point) {
    NukeBombExplosion* prefab = prefabModel->FindPrefabOfType<NukeBombExplosion>();
    if (prefab == nullptr) {
        // With no explosion to show there is nothing to wait for, so control returns at once. The
        // damage has already been dealt.
        HandBack();
        return;
    }
    NukeBombExplosion* explosion = Spawn(*prefab, contextView.get().get());
    explosion_ = Ref<NukeBombExplosion>(explosion);
    SetPriority(explosion->nukeCamera, kExplosionCameraPriority);
    explosion->transform()->SetPosition(point);
    explosion->NukeGoBrrr();
    gameplaySignals->OnNukeExploded.Dispatch();
    handBack_ = updateProvider->StartCoroutine(HandBackAfter(explosion->duration));
}

Routine FireNukeCommand::HandBackAfter(float realSeconds) {
    co_await WaitForSecondsRealtime(realSeconds);
    handBack_ = {};  // this routine ends here: nothing to stop
    HandBack();
}

void FireNukeCommand::HandBack() {
    if (!running_) {
        return;
    }
    SetControlHeld(false);
    if (explosion_) {
        SetPriority(explosion_->nukeCamera, 0);
    }
    DestroyObjectOf(explosion_);
    // The blast may have changed the clusters, so they are asked for anew. The early ending in
    // OnLevelEnded does not do this.
    gameplaySignals->CalculateEnemyClusters.Dispatch();
    End();
}

void FireNukeCommand::SetControlHeld(bool held) {
    // Only a change is signalled, so the different endings can call this without sending the same
    // state twice.
    if (controlHeld_ != held) {
        controlHeld_ = held;
        gameplaySignals->SetAllowPlayerControl.Dispatch(!held);
    }
}

void FireNukeCommand::OnLevelEnded() {
    if (!running_) {
        return;
    }
    SetControlHeld(false);
    DestroyObjectOf(bomb_);
    DestroyObjectOf(explosion_);
    End();
}

void FireNukeCommand::Cancel() {
    OnLevelEnded();
}

void FireNukeCommand::End() {
    if (!running_) {
        return;
    }
    running_ = false;
    // Release may drop the last other reference to this command; keep holds it until End returns.
    const auto keep = shared_from_this();
    levelSignals->LevelSuccess.RemoveListener(this, &FireNukeCommand::OnLevelEnded);
    uiSignals->OnExitToLobby.RemoveListener(this, &FireNukeCommand::OnLevelEnded);
    gameplaySignals->OnEnemyClustersCalculated.RemoveListener(
        this, &FireNukeCommand::OnEnemyClustersCalculated);
    // Still running only when the level ends during the explosion; on the normal way out the
    // handle is already empty.
    if (handBack_.IsRunning()) {
        updateProvider->StopCoroutine(handBack_);
    }
    Release();
}

}  // namespace sv
