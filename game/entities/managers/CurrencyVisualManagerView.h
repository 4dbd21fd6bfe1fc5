#pragma once

#include <unordered_set>
#include <vector>

#include "framework/view/MVCPoolView.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/signals/CurrencyMoveAnimationArgs.h"
#include "game/data/signals/DeadUnitCurrencySpawnArgs.h"
#include "game/data/signals/UnitCurrencySpawnArgs.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseCurrencyStacker;
class StackableCurrency;

// The one place in a level where tag objects come from and go back to the pool: it answers
// the stackers' requests and hand-backs, lays tags on the ground, picks them up, clears them,
// and flies purely visual tags between two poses.
class CurrencyVisualManagerView : public MVCPoolView {
public:
    static constexpr const char* kDogTagKey = "DogTag";
    static constexpr float kGroundHeight = 0.1f;

    CurrencyVisualManagerView() = default;
    // A copy starts serving nothing.
    CurrencyVisualManagerView(const CurrencyVisualManagerView& other) : MVCPoolView(other) {}

    // Raised with every tag put on the ground.
    EngineEvent<StackableCurrency&> OnCurrencySpawnedToGround{"OnCurrencySpawnedToGround"};

    // Serves a new list of stackers in place of the old one.
    void Init(const std::vector<BaseCurrencyStacker*>& stackers);
    void AddStacker(BaseCurrencyStacker& stacker);
    void RemoveStacker(BaseCurrencyStacker& stacker);
    void OnRequestNewCurrencyVis(BaseCurrencyStacker& stacker, CurrencyType type);
    void OnRemoveCurrencyVis(BaseCurrencyStacker& stacker, GameObject* tagObject);

    // A tag that hops out of a dead unit or a crate; collectable once it has landed.
    void SpawnDeadUnitCurrency(const DeadUnitCurrencySpawnArgs& args);
    // A saved ground tag put back, collectable at once.
    void SpawnCurrencyToGround(const UnitCurrencySpawnArgs& args);
    bool IsGrounded(StackableCurrency* tag) const;
    // A picked-up ground tag back to the pool; one no longer on the ground is left alone.
    void RemoveCurrency(StackableCurrency* tag);
    void ClearAllGroundedTags();
    void DoCurrencyMoveAnimation(const CurrencyMoveAnimationArgs& args);
    // Every tag on the ground or in flight back to the pool.
    void ReturnAllTags();

    void RemoveSignals();
    void OnCurrencyDisabled(StackableCurrency& tag);

    const std::vector<Ref<BaseCurrencyStacker>>& currentStackers() const { return _currentStackers; }
    std::size_t groundedCount() const { return _groundedCurrencies.size(); }
    std::size_t flyingCount() const { return flying_.size(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    using TagSet = std::unordered_set<Ref<StackableCurrency>, RefHash, RefIdentityEqual>;
    struct Listening {
        Ref<BaseCurrencyStacker> stacker;
        int requestToken;
        int removeToken;
    };

    void Listen(BaseCurrencyStacker& stacker);
    void StopListening(BaseCurrencyStacker& stacker);
    void StopListeningToAll();
    // A pooled tag of the type, collider off; null (logged) without a pool or object.
    StackableCurrency* TakeTag(const std::string& key, CurrencyType type);
    StackableCurrency* PlaceOnGround(const std::string& key, CurrencyType type, const Vector3& point,
                                     const Quaternion& rotation);
    void AnimateDrop(StackableCurrency& tag);
    void ReturnToPool(StackableCurrency& tag);

    std::vector<Ref<BaseCurrencyStacker>> _currentStackers;
    TagSet _groundedCurrencies;
    TagSet flying_;
    std::vector<Listening> listening_;
};

}  // namespace sv
