/*
 * Mirrors the tags lying on the ground into the level's data and lays the saved ones down again at
 * start. A spawn signal adds a tag's object and pose, and a removal signal takes both out by the
 * same instance id. Restoring does not write the table itself: it dispatches spawn requests and
 * relies on the resulting tags being reported through the spawn signal.
 */
#include "game/gameplay/zones/CurrencySaverUpdaterCommand.h"

#include "game/data/vo/GroundedDogTagsVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

void CurrencySaverUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    gameplaySignals->CurrencySpawnedToGround.AddListener(
        this, &CurrencySaverUpdaterCommand::CurrencySpawnedToGround);
    gameplaySignals->CurrencyRemovedFromGround.AddListener(
        this, &CurrencySaverUpdaterCommand::CurrencyRemovedFromGround);
    // Must come after the listeners are added, since a restored tag gets back into the table only
    // through CurrencySpawnedToGround.
    SpawnLastSavedCurrencies();
}

void CurrencySaverUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    gameplaySignals->CurrencySpawnedToGround.RemoveListener(
        this, &CurrencySaverUpdaterCommand::CurrencySpawnedToGround);
    gameplaySignals->CurrencyRemovedFromGround.RemoveListener(
        this, &CurrencySaverUpdaterCommand::CurrencyRemovedFromGround);
}

void CurrencySaverUpdaterCommand::CurrencySpawnedToGround(const Ref<StackableCurrency>& tag) {
    if (!tag) {
        return;
    }
    GroundedDogTagsVo& ground = *runtimeLevelDataModel->groundedDogTags();
    GameObject* object = tag->gameObject();
    ground.groundedCurrencySetRef.Add(Ref<GameObject>(object));
    const Transform& pose = *object->transform();
    ground.AddGroundedTag(pose.position(), pose.rotation(), tag->currencyType,
                          object->GetInstanceID());
}

void CurrencySaverUpdaterCommand::CurrencyRemovedFromGround(const Ref<StackableCurrency>& tag) {
    if (!tag) {
        return;
    }
    GroundedDogTagsVo& ground = *runtimeLevelDataModel->groundedDogTags();
    GameObject* object = tag->gameObject();
    ground.groundedCurrencySetRef.Remove(Ref<GameObject>(object));
    // The id has to be the one recorded at spawn, so the signal must come while the tag still has
    // that object.
    ground.RemoveGroundedTag(object->GetInstanceID());
}

// Each tag laid down reports itself again, under its new object's id.
void CurrencySaverUpdaterCommand::SpawnLastSavedCurrencies() {
    GroundedDogTagsVo& ground = *runtimeLevelDataModel->groundedDogTags();
    const auto saved = ground.GetAllGroundedDogTags();
    if (!saved) {
        return;
    }
    // Without this the entries under the old ids would remain beside the new ones, and each
    // restored tag would be stored twice. The list is fetched first because the loop needs its
    // poses and currency types.
    ground.ClearAll();
    for (const auto& [key, tag] : *saved) {
        UnitCurrencySpawnArgs args;
        args.spawnPoint = tag.position.ToVector3();
        args.spawnRotation = tag.rotation.ToQuaternion();
        args.poolKey = PoolKey::DogTag;
        args.currencyType = tag.currencyType;
        gameplaySignals->SpawnUnitCurrency.Dispatch(args);
    }
}

}  // namespace sv
