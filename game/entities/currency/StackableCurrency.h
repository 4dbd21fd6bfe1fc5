#pragma once

#include <string>

#include "framework/pool/IPoolable.h"
#include "game/data/enums/CurrencyType.h"
#include "game/entities/interaction/IInteractable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"

namespace sv {

class BoxCollider;
class MeshRenderer;

// One dog tag: lying on the ground, flying between wallets or held in a column. It has one
// child look per currency type, in type order, and shows the one of its type. Pooled under
// "DogTag" and taken and returned only by the currency visual manager.
class StackableCurrency : public Behaviour, public IInteractable, public IPoolable {
public:
    StackableCurrency() = default;
    // A copy starts with no listeners.
    StackableCurrency(const StackableCurrency& other);
    ~StackableCurrency() override;

    // Raised when the tag's object is deactivated.
    EngineEvent<StackableCurrency&> Disabled{"Disabled"};
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    Ref<MeshRenderer> meshRenderer;
    // Authoring switch: on activation, hide the first look and show the one of the type.
    bool changeVisualOnStart = false;
    // How the player's triggers find a tag on the ground.
    Ref<BoxCollider> boxCollider;

    InteractableType interactableType() const override { return InteractableType::DOG_TAG; }
    bool disableInteraction() const override { return disableInteraction_; }
    void SetDisableInteraction(bool disable) override { disableInteraction_ = disable; }
    GameObject* GetGameObject() override { return gameObject(); }

    // Shows exactly the child look whose index is the tag's type.
    void UpdateVisuals();
    void DisableCollision();
    void EnableCollision();
    bool collisionEnabled() const;

    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    const std::string& PoolKey() const override { return poolKey_; }
    void SetPoolKey(std::string key) override { poolKey_ = std::move(key); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCollision(bool on);

    bool disableInteraction_ = false;
    std::string poolKey_;
};

}  // namespace sv
