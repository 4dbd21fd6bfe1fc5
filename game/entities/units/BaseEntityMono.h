#pragma once

#include <memory>

#include "game/data/vo/BaseGameEntityVo.h"
#include "game/data/vo/ProjectileSpawnArgsVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineEvent.h"

namespace sv {

class IInteractable;

// Root of every battlefield object bound to a record of the level's data: the damage and
// heal contract, the events it reports through, and the relay of interactable contacts.
class BaseEntityMono : public Behaviour {
public:
    BaseEntityMono() = default;
    // A clone starts with no listeners; the events are its own.
    BaseEntityMono(const BaseEntityMono& other)
        : Behaviour(other), disableAutomaticInteractionInvoker(other.disableAutomaticInteractionInvoker) {}

    // When set, the entity's own trigger contacts are not reported as interactable contacts.
    bool disableAutomaticInteractionInvoker = false;

    EngineEvent<const ProjectileSpawnArgsVo&> SpawnProjectile{"SpawnProjectile"};
    EngineEvent<BaseEntityMono&> OnDead{"OnDead"};
    EngineEvent<BaseEntityMono&> OnHealthChange{"OnHealthChange"};
    EngineEvent<BaseEntityMono&> OnTakeDamage{"OnTakeDamage"};
    EngineEvent<IInteractable&> OnInteractableEnter{"OnInteractableEnter"};
    EngineEvent<IInteractable&> OnInteractableExit{"OnInteractableExit"};
    EngineEvent<> OnBaseEntityVoSet{"OnBaseEntityVoSet"};
    EngineEvent<> OnBaseEntityVoUpdated{"OnBaseEntityVoUpdated"};

    virtual bool canInteract() const { return canInteract_; }
    virtual std::shared_ptr<BaseGameEntityVo> baseGameEntityVo() const = 0;
    virtual void SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) = 0;
    virtual void TakeDamage(int amount) = 0;
    virtual void Heal(int amount) = 0;
    virtual void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo);
    // Commands and the leader aura call this after they changed the record.
    virtual void OnUnitVoUpdated();

    void CacheTransformToVo();
    void ApplyCachedTransformFromVo();
    void InvokeInteractableEnter(IInteractable& interactable);
    void InvokeInteractableExit(IInteractable& interactable);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void OnDamageTaken(int /*amount*/) {}
    virtual void OnUnitDied() {}
    // True when the record is bound to this object; logs `missing` + more otherwise.
    bool RecordOwnsThisObject(bool logLinked, const char* missing) const;

private:
    bool canInteract_ = false;
};

}  // namespace sv
