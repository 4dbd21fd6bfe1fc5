#include "platform/tween/TweenManager.h"

#include <exception>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

struct TweenList {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::vector<std::shared_ptr<TweenCore>> incoming;
    bool updating = false;
    unsigned generation = 0;
};

// Never destroyed: handles may still be released during static destruction.
TweenList& TheList() {
    static auto* list = new TweenList();
    return *list;
}

bool Live(const TweenCore& tween) {
    return tween.active() && !tween.nested();
}

void Reset() {
    TweenList& list = TheList();
    list.generation += 1;
    list.updating = false;
    auto tweens = std::move(list.tweens);
    auto incoming = std::move(list.incoming);
    list.tweens.clear();
    list.incoming.clear();
    for (auto& tween : tweens) {
        tween->KillSilently();
    }
    for (auto& tween : incoming) {
        tween->KillSilently();
    }
}

double DeltaFor(const TweenCore& tween) {
    if (tween.updateType == UpdateType::Fixed) {
        return Time::fixedDeltaTime();
    }
    return tween.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

const bool registered = [] {
    PlayerLoop::AddSystem(
        FramePhase::Update, LoopOrder::Tweens, "Tweens",
        [] { TweenManager::Update(UpdateType::Normal); }, Reset);
    PlayerLoop::AddSystem(FramePhase::FixedStep, LoopOrder::Tweens, "FixedTweens",
                          [] { TweenManager::Update(UpdateType::Fixed); });
    return true;
}();

// Applies `action` to each live tween of `target` (or every live tween); returns the count.
template <class Action>
int ForTarget(const void* target, bool all, Action action) {
    TweenList& list = TheList();
    std::vector<std::shared_ptr<TweenCore>> matches;
    for (const auto* group : {&list.tweens, &list.incoming}) {
        for (const auto& tween : *group) {
            if (Live(*tween) && (all || tween->target == target)) {
                matches.push_back(tween);
            }
        }
    }
    for (auto& tween : matches) {
        action(*tween);
    }
    return static_cast<int>(matches.size());
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    (void)registered;
    TweenList& list = TheList();
    (list.updating ? list.incoming : list.tweens).push_back(std::move(tween));
}

void TweenManager::Update(UpdateType type) {
    TweenList& list = TheList();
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
    std::erase_if(list.tweens, [](const std::shared_ptr<TweenCore>& t) { return !Live(*t); });
    for (auto& tween : list.incoming) {
        list.tweens.push_back(std::move(tween));
    }
    list.incoming.clear();
    list.updating = false;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    return ForTarget(target, false, [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
    if (target == nullptr) {
        return 0;
    }
    return ForTarget(target, false, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::KillAll(bool complete) {
    return ForTarget(nullptr, true, [complete](TweenCore& t) { t.Kill(complete); });
}

bool TweenManager::IsTweening(const void* target) {
    TweenList& list = TheList();
    for (const auto* group : {&list.tweens, &list.incoming}) {
        for (const auto& tween : *group) {
            if (Live(*tween) && tween->target == target && target != nullptr) {
                return true;
            }
        }
    }
    return false;
}

std::size_t TweenManager::ActiveCount() {
    TweenList& list = TheList();
    std::size_t count = 0;
    for (const auto* group : {&list.tweens, &list.incoming}) {
        for (const auto& tween : *group) {
            count += Live(*tween) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace sv
