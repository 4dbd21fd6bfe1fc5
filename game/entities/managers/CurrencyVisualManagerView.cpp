/*
 * Moves tag objects between the pool and the places that show them. A stacker's request takes a
 * tag out and hands it over, and its removal event brings the object back. Tags on the ground and
 * tags in flight are each held in a set, and membership in that set decides whether a tag may
 * still be returned, which keeps late callbacks and repeated removals from queuing it twice.
 * Handlers on stackers are remembered by token, so they can be taken off again when a stacker
 * leaves or the view goes.
 */
#include "game/entities/managers/CurrencyVisualManagerView.h"

#include <algorithm>
#include <string>

#include "game/data/enums/PoolKey.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/Debug.h"
#include "platform/store/EnumTable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

constexpr float kGrowSeconds = 1.0f;
constexpr float kTumbleSeconds = 0.2f;
// Eight turns of 0.2 s take 1.6 s, as long as the two 0.8 s halves of the hop, so tumbling and
// landing end together. Changing one of these values alone breaks that match.
constexpr int kTumbles = 8;
constexpr float kHopHeight = 5.0f;
constexpr float kHopHalfSeconds = 0.8f;
const Vector3 kTumbleEuler{45.0f, 45.0f, 0.0f};

}  // namespace

// Works in separate passes over the whole list, so each stacker has finished one stage before the
// next stage starts for any of them. Null entries are dropped first, which lets the later passes
// use the pointers directly.
void CurrencyVisualManagerView::Init(const std::vector<BaseCurrencyStacker*>& stackers) {
    _currentStackers.clear();
    for (BaseCurrencyStacker* stacker : stackers) {
        if (stacker != nullptr) {
            _currentStackers.emplace_back(stacker);
        }
    }
    // Reset before init: a stacker served before ends up listening to its wallet once.
    for (const auto& stacker : _currentStackers) {
        stacker->ClearOldRequestCallbacks();
        stacker->ResetStacker();
    }
    for (const auto& stacker : _currentStackers) {
        stacker->InitStacker();
    }
    // Listening comes before GenerateInitial, since a request raised while a stacker fills itself
    // would otherwise find nobody to supply the tag.
    for (const auto& stacker : _currentStackers) {
        Listen(*stacker);
    }
    for (const auto& stacker : _currentStackers) {
        if (stacker) {
            stacker->GenerateInitial();
        }
    }
}

// Runs the same stages as Init for a single stacker, in the same order. On a view that is switched
// off it leaves no trace: no handler and no list entry.
void CurrencyVisualManagerView::AddStacker(BaseCurrencyStacker& stacker) {
    if (!enabled()) {
        return;
    }
    stacker.ResetStacker();
    stacker.InitStacker();
    Listen(stacker);
    stacker.GenerateInitial();
    _currentStackers.emplace_back(&stacker);
}

void CurrencyVisualManagerView::RemoveStacker(BaseCurrencyStacker& stacker) {
    if (!enabled()) {
        return;
    }
    StopListening(stacker);
    // Compares by identity and erases each matching entry, so a stacker that was entered twice is
    // gone after one call.
    std::erase_if(_currentStackers, [&](const Ref<BaseCurrencyStacker>& s) { return s.get() == &stacker; });
}

// Drops earlier handlers first, so a stacker has one pair at most; with two pairs a single request
// would take two tags. The handlers capture this view as a plain pointer and therefore have to be
// removed before it is destroyed.
void CurrencyVisualManagerView::Listen(BaseCurrencyStacker& stacker) {
    StopListening(stacker);
    const int request = stacker.RequestNewCurrencyVis.Add(
        [this](BaseCurrencyStacker& s, CurrencyType type) { OnRequestNewCurrencyVis(s, type); });
    const int remove = stacker.RemoveCurrencyVis.Add(
        [this](BaseCurrencyStacker& s, GameObject* tag) { OnRemoveCurrencyVis(s, tag); });
    listening_.push_back({Ref<BaseCurrencyStacker>(&stacker), request, remove});
}

void CurrencyVisualManagerView::StopListening(BaseCurrencyStacker& stacker) {
    // The predicate also does the unsubscribing: on a match it removes both handlers by token and
    // returns true so that the record goes too. It is called once per record, so no token is
    // removed twice.
    std::erase_if(listening_, [&](const Listening& l) {
        if (l.stacker.get() != &stacker) {
            return false;
        }
        stacker.RequestNewCurrencyVis.Remove(l.requestToken);
        stacker.RemoveCurrencyVis.Remove(l.removeToken);
        return true;
    });
}

void CurrencyVisualManagerView::RemoveSignals() {
    // A view that is switched off skips this step. OnDestroy calls StopListeningToAll directly and
    // so does not depend on the switch.
    if (enabled()) {
        StopListeningToAll();
    }
}

void CurrencyVisualManagerView::StopListeningToAll() {
    for (const Listening& l : listening_) {
        // A stacker may have been destroyed before the view; its record is then simply dropped
        // with the rest.
        if (l.stacker) {
            l.stacker->RequestNewCurrencyVis.Remove(l.requestToken);
            l.stacker->RemoveCurrencyVis.Remove(l.removeToken);
        }
    }
    listening_.clear();
}

void CurrencyVisualManagerView::OnDisable() {
    RemoveSignals();
    MVCPoolView::OnDisable();
}

// However it was switched, a view that is gone leaves no listener on a stacker.
void CurrencyVisualManagerView::OnDestroy() {
    StopListeningToAll();
    MVCPoolView::OnDestroy();
}

// Gives a tag dressed for its type, or null with nothing left checked out: an object that lacks
// the tag component goes straight back to the pool. Callers must test the result.
StackableCurrency* CurrencyVisualManagerView::TakeTag(const std::string& key, CurrencyType type) {
    if (!Pool.get()) {
        Debug::LogError("CurrencyVisualManagerView: no pool to take a " + key + " from");
        return nullptr;
    }
    GameObject* object = Pool->Get(key);
    StackableCurrency* tag = object != nullptr ? object->GetComponent<StackableCurrency>() : nullptr;
    if (tag == nullptr) {
        Debug::LogError("CurrencyVisualManagerView: the pool gave no tag under " + key);
        if (object != nullptr) {
            Pool->Return(object);
        }
        return nullptr;
    }
    // The type is set before UpdateVisuals, because a reused tag can still carry the type of its
    // last use. Collision stays off until a ground path turns it on, so stacked and flying tags
    // are handed out without it.
    tag->currencyType = type;
    tag->UpdateVisuals();
    tag->DisableCollision();
    return tag;
}

void CurrencyVisualManagerView::ReturnToPool(StackableCurrency& tag) {
    if (Pool.get()) {
        Pool->Return(tag.gameObject());
    }
}

void CurrencyVisualManagerView::OnRequestNewCurrencyVis(BaseCurrencyStacker& stacker, CurrencyType type) {
    if (!enabled()) {
        return;
    }
    // The tag goes to the stacker and into neither set, so clearing the ground or the flights
    // leaves stacked tags alone. If no tag could be taken, the stacker gets no answer.
    if (StackableCurrency* tag = TakeTag(kDogTagKey, type)) {
        stacker.OnCurrencyVisualReceived(*tag);
    }
}

void CurrencyVisualManagerView::OnRemoveCurrencyVis(BaseCurrencyStacker& /*stacker*/, GameObject* tagObject) {
    if (enabled() && Pool.get() && tagObject != nullptr) {
        Pool->Return(tagObject);
    }
}

// Keeps x and z of the point but replaces its height: (3, 7, -2) becomes (3, 0.1, -2). The tag
// enters the ground set here, so listeners to the spawn event already see it as grounded.
StackableCurrency* CurrencyVisualManagerView::PlaceOnGround(const std::string& key, CurrencyType type,
                                                            const Vector3& point, const Quaternion& rotation) {
    StackableCurrency* tag = TakeTag(key, type);
    if (tag == nullptr) {
        return nullptr;
    }
    _groundedCurrencies.insert(Ref<StackableCurrency>(tag));
    tag->transform()->SetPositionAndRotation({point.x, kGroundHeight, point.z}, rotation);
    return tag;
}

void CurrencyVisualManagerView::SpawnDeadUnitCurrency(const DeadUnitCurrencySpawnArgs& args) {
    StackableCurrency* tag = PlaceOnGround(std::string(Enum<PoolKey>::Name(args.poolKey)), args.currencyType,
                                           args.spawnPoint, args.spawnRotation);
    if (tag == nullptr) {
        return;
    }
    // Raised before the drop starts, so listeners receive the tag while its collider is still off.
    OnCurrencySpawnedToGround.Raise(*tag);
    AnimateDrop(*tag);
}

// Grows, tumbles and hops up and back down; only once it has landed can it be picked up.
void CurrencyVisualManagerView::AnimateDrop(StackableCurrency& tag) {
    Transform* t = tag.transform();
    // A pooled tag can come back at full size, so it is set to zero first to give the scale tween
    // something to grow from.
    t->SetLocalScale(Vector3::zero());
    TransformTweens::Scale(t, Vector3::one(), kGrowSeconds).SetEase(Ease::OutElastic);
    TransformTweens::Rotate(t, kTumbleEuler, kTumbleSeconds, RotateMode::Fast)
        .SetEase(Ease::Linear)
        .SetLoops(kTumbles, LoopType::Incremental);
    // The callback runs about 1.6 s later, when the tag or this view may be gone. The Ref copies
    // can be tested for that, where plain pointers could not.
    const Ref<StackableCurrency> landing(&tag);
    const Ref<CurrencyVisualManagerView> self(this);
    // Both moves are relative, so the tag ends where it began: from 0.1 up to 5.1 in the first 0.8
    // s, then down to 0.1 at 1.6 s.
    Tweens::MakeSequence()
        .Insert(0.0f, TransformTweens::Move(t, Vector3::up() * kHopHeight, kHopHalfSeconds)
                          .SetRelative()
                          .SetEase(Ease::OutCubic))
        .Insert(kHopHalfSeconds, TransformTweens::Move(t, Vector3::down() * kHopHeight, kHopHalfSeconds)
                                     .SetRelative()
                                     .SetEase(Ease::InCubic))
        // Dies with the tag's other tweens when the tag is handed out again.
        .SetTarget(t)
        .OnComplete([self, landing] {
            // A tag picked up or cleared during the hop is no longer in the ground set, so its
            // collider stays off.
            if (self && landing && self->IsGrounded(landing.get())) {
                landing->EnableCollision();
            }
        });
}

void CurrencyVisualManagerView::SpawnCurrencyToGround(const UnitCurrencySpawnArgs& args) {
    StackableCurrency* tag = PlaceOnGround(std::string(Enum<PoolKey>::Name(args.poolKey)), args.currencyType,
                                           args.spawnPoint, args.spawnRotation);
    if (tag == nullptr) {
        return;
    }
    // There is no drop to wait for, so the collider is on before listeners hear of the tag.
    tag->EnableCollision();
    OnCurrencySpawnedToGround.Raise(*tag);
}

bool CurrencyVisualManagerView::IsGrounded(StackableCurrency* tag) const {
    return tag != nullptr && _groundedCurrencies.contains(Ref<StackableCurrency>(tag));
}

void CurrencyVisualManagerView::RemoveCurrency(StackableCurrency* tag) {
    // Only a tag still on the ground goes back: a second removal must not queue it twice.
    if (!IsGrounded(tag)) {
        return;
    }
    // Leaves the set before it goes to the pool, so a removal triggered by the return itself finds
    // nothing more to do.
    _groundedCurrencies.erase(Ref<StackableCurrency>(tag));
    ReturnToPool(*tag);
}

void CurrencyVisualManagerView::ClearAllGroundedTags() {
    // The set is emptied by a swap before any tag is returned. Code that runs during a return can
    // then change _groundedCurrencies without disturbing this loop.
    TagSet grounded;
    grounded.swap(_groundedCurrencies);
    for (const Ref<StackableCurrency>& tag : grounded) {
        if (tag) {
            ReturnToPool(*tag);
        }
    }
}

// Two tweens of equal length move and turn the tag, and the turning one alone carries the
// completion, so the tag is returned once and not twice.
void CurrencyVisualManagerView::DoCurrencyMoveAnimation(const CurrencyMoveAnimationArgs& args) {
    StackableCurrency* tag = TakeTag(kDogTagKey, args.currencyType);
    if (tag == nullptr) {
        return;
    }
    Transform* t = tag->transform();
    t->SetPositionAndRotation(args.start.position, args.start.rotation);
    const Ref<StackableCurrency> flyer(tag);
    flying_.insert(flyer);
    TransformTweens::Move(t, args.finish.position, args.duration).SetEase(Ease::Linear);
    const Ref<CurrencyVisualManagerView> self(this);
    TransformTweens::RotateQuaternion(t, args.finish.rotation, args.duration)
        .SetEase(Ease::Linear)
        .OnComplete([self, flyer] {
            // The erase count doubles as a check: it is 0 when ReturnAllTags has already taken the
            // tag, and the tag is then not returned again.
            if (self && flyer && self->flying_.erase(flyer) > 0) {
                self->ReturnToPool(*flyer);
            }
        });
}

void CurrencyVisualManagerView::ReturnAllTags() {
    ClearAllGroundedTags();
    TagSet flying;
    flying.swap(flying_);
    for (const Ref<StackableCurrency>& tag : flying) {
        if (tag) {
            // The tweens are stopped first, or they would go on moving a tag that already lies in
            // the pool.
            Tweens::Kill(tag->transform());
            ReturnToPool(*tag);
        }
    }
}

void CurrencyVisualManagerView::OnCurrencyDisabled(StackableCurrency& tag) {
    if (!enabled()) {
        return;
    }
    // An inactive tag is switched on again first, so the pool receives an active object in either
    // case.
    if (!tag.gameObject()->activeSelf()) {
        tag.gameObject()->SetActive(true);
    }
    ReturnToPool(tag);
}

}  // namespace sv
