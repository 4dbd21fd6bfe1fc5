/*
 * Keeps the list of listed tweens and advances it from two player-loop systems, one per frame and
 * one per fixed step. Tweens enter through Add, are indexed by target, and stay listed until a
 * run's final sweep finds them no longer live. Additions made during a run wait in a second
 * vector, so the vector being walked never grows under the loop. Killing by target works on a
 * snapshot of shared pointers, which lets callbacks change the list freely.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

using TweenPtr = std::shared_ptr<TweenCore>;

// The process-wide state shared by the TweenManager functions. A listed tween is owned by `tweens`
// or `incoming`; `byTarget` holds plain pointers and relies on that ownership.
struct TweenList {
    std::vector<TweenPtr> tweens;
    // Tweens added while a run is in progress; the end of the run appends them to `tweens`.
    std::vector<TweenPtr> incoming;
    // The listed tweens of each target, in no particular order, so that killing by target
    // costs the target's tweens only.
    std::unordered_map<const void*, std::vector<TweenCore*>> byTarget;
    // Grows with each Add, so comparing serials gives the order of adding.
    std::uint64_t nextSerial = 0;
    bool updating = false;
    // Raised by Reset, so that a run in progress can tell its list was emptied beneath it.
    unsigned generation = 0;
};

// Never destroyed: handles may still be released during static destruction.
TweenList& TheList() {
    static auto* list = new TweenList();
    return *list;
}

// A nested tween does not count as live, so Update skips it and the next sweep takes it off the
// list.
bool Live(const TweenCore& tween) {
    return tween.active() && !tween.nested();
}

// Fixed tweens use the fixed step even when `ignoreTimeScale` is set; the flag matters for the
// other update types only.
double DeltaFor(const TweenCore& tween) {
    if (tween.updateType == UpdateType::Fixed) {
        return Time::fixedDeltaTime();
    }
    return tween.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

// Applies `action` to each of `tweens`; returns the count.
template <class Action>
int ForEach(const std::vector<TweenPtr>& tweens, Action action) {
    for (const auto& tween : tweens) {
        action(*tween);
    }
    return static_cast<int>(tweens.size());
}

}  // namespace

// Initialising this constant is what registers the systems, with no call from elsewhere.
const bool TweenManager::installed_ = TweenManager::Install();

bool TweenManager::Install() {
    PlayerLoop::AddSystem(
        FramePhase::Update, LoopOrder::Tweens, "Tweens",
        [] { TweenManager::Update(UpdateType::Normal); }, &TweenManager::Reset);
    PlayerLoop::AddSystem(FramePhase::FixedStep, LoopOrder::Tweens, "FixedTweens",
                          [] { TweenManager::Update(UpdateType::Fixed); });
    return true;
}

// Both vectors are moved to locals before anything is killed, so code reached from the kills sees
// an already empty list. The index is cleared whole, which is why Unlist suffices here without
// Unindex.
void TweenManager::Reset() {
    TweenList& list = TheList();
    list.generation += 1;
    list.updating = false;
    auto tweens = std::move(list.tweens);
    auto incoming = std::move(list.incoming);
    list.tweens.clear();
    list.incoming.clear();
    list.byTarget.clear();
    for (const auto* group : {&tweens, &incoming}) {
        for (const auto& tween : *group) {
            tween->KillSilently();
            Unlist(*tween);
        }
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    TweenList& list = TheList();
    if (tween->listed_) {
        return;
    }
    tween->listed_ = true;
    tween->serial_ = list.nextSerial++;
    // Indexed even when the tween goes to `incoming`, so a kill by target reaches it in the same
    // run. This must precede the move below, which empties `tween`.
    Index(*tween);
    (list.updating ? list.incoming : list.tweens).push_back(std::move(tween));
}

void TweenManager::Index(TweenCore& tween) {
    if (tween.target_ == nullptr) {
        return;
    }
    auto& bucket = TheList().byTarget[tween.target_];
    tween.targetSlot_ = bucket.size();
    bucket.push_back(&tween);
}

// Swap-removes the tween from its target's tweens.
void TweenManager::Unindex(TweenCore& tween) {
    // A slot other than kNoSlot means the tween sits in its target's bucket, so the lookup below
    // needs no check.
    if (tween.targetSlot_ == TweenCore::kNoSlot) {
        return;
    }
    TweenList& list = TheList();
    const auto it = list.byTarget.find(tween.target_);
    auto& bucket = it->second;
    // With slots 0, 1, 2 and slot 0 leaving, the last tween moves to slot 0 and records it. If the
    // leaving tween is itself the last, these lines change nothing, and its slot is cleared
    // afterwards.
    bucket[tween.targetSlot_] = bucket.back();
    bucket[tween.targetSlot_]->targetSlot_ = tween.targetSlot_;
    bucket.pop_back();
    tween.targetSlot_ = TweenCore::kNoSlot;
    if (bucket.empty()) {
        list.byTarget.erase(it);
    }
}

void TweenManager::Unlist(TweenCore& tween) {
    tween.listed_ = false;
    tween.targetSlot_ = TweenCore::kNoSlot;
}

void TweenManager::Retarget(TweenCore& tween, const void* target) {
    // Must run before `target_` changes, because the old target is the key to the old bucket.
    Unindex(tween);
    tween.target_ = target;
    Index(tween);
}

std::vector<TweenPtr> TweenManager::Matching(const void* target) {
    TweenList& list = TheList();
    std::vector<TweenPtr> matches;
    if (target == nullptr) {
        // `incoming` holds later additions than `tweens`, so walking them in this order needs no
        // sort.
        for (const auto* group : {&list.tweens, &list.incoming}) {
            std::copy_if(group->begin(), group->end(), std::back_inserter(matches),
                         [](const TweenPtr& t) { return Live(*t); });
        }
        return matches;
    }
    const auto it = list.byTarget.find(target);
    if (it == list.byTarget.end()) {
        return matches;
    }
    for (TweenCore* t : it->second) {
        if (Live(*t)) {
            matches.push_back(t->shared_from_this());  // held while the callbacks run
        }
    }
    // Swap-removal shuffles the buckets, so the serials restore the order of adding.
    std::sort(matches.begin(), matches.end(),
              [](const TweenPtr& a, const TweenPtr& b) { return a->serial_ < b->serial_; });
    return matches;
}

void TweenManager::Update(UpdateType type) {
    TweenList& list = TheList();
    // A callback that calls Update during a run gets no nested run.
    if (list.updating) {
        return;
    }
    list.updating = true;
    const unsigned generation = list.generation;
    // Index loop: callbacks may add tweens (to `incoming`) or kill any tween.
    for (std::size_t i = 0; i < list.tweens.size(); ++i) {
        TweenCore& tween = *list.tweens[i];
        if (tween.updateType != type || !Live(tween) || !tween.playing()) {
            continue;
        }
        if (tween.TargetGone()) {
            tween.KillSilently();
            continue;
        }
        try {
            tween.Advance(DeltaFor(tween));
        } catch (const std::exception& e) {
            // A throwing getter or setter: that tween ends, the others play on.
            Debug::LogException(e, "Tween");
            tween.KillSilently();
        }
        if (list.generation != generation) {
            return;  // reset from a callback: the list is already clean
        }
    }
    // Sweeps dead tweens of both update types. Unindex comes first because Unlist wipes the slot
    // it needs.
    std::erase_if(list.tweens, [](const TweenPtr& t) {
        if (Live(*t)) {
            return false;
        }
        Unindex(*t);
        Unlist(*t);
        return true;
    });
    for (auto& tween : list.incoming) {
        list.tweens.push_back(std::move(tween));
    }
    list.incoming.clear();
    list.updating = false;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Null would make Matching return every live tween, so it is turned away here.
    if (target == nullptr) {
        return 0;
    }
    return ForEach(Matching(target), [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
    if (target == nullptr) {
        return 0;
    }
    return ForEach(Matching(target), [](TweenCore& t) { t.Complete(); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach(Matching(nullptr), [complete](TweenCore& t) { t.Kill(complete); });
}

bool TweenManager::IsTweening(const void* target) {
    TweenList& list = TheList();
    const auto it = target != nullptr ? list.byTarget.find(target) : list.byTarget.end();
    return it != list.byTarget.end() && std::any_of(it->second.begin(), it->second.end(),
                                                    [](const TweenCore* t) { return Live(*t); });
}

std::size_t TweenManager::ActiveCount() {
    TweenList& list = TheList();
    std::size_t count = 0;
    // Tweens waiting in `incoming` count too, while killed ones awaiting the sweep do not.
    for (const auto* group : {&list.tweens, &list.incoming}) {
        for (const auto& tween : *group) {
            count += Live(*tween) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace sv
