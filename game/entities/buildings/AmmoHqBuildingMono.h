#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/AmmoBuildingVo.h"
#include "game/data/vo/TransformVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/Routine.h"

namespace sv {

class Material;
class MeshRenderer;
class StackableCurrency;
class TextLabel;

// The ammunition factory: takes grey tags from the player, piles them in two stacks, and
// presses each tag into two pieces of ammunition that soldiers come to fetch.
class AmmoHqBuildingMono : public HqBuildingKind<AmmoBuildingVo> {
public:
    static constexpr const char* kFactoryName = "AmmoFactory";
    static constexpr const char* kPressHeadName = "Press_Head";
    static constexpr const char* kPressCylinderName = "Press_Cylinder";
    // Tags a factory gets for free when it is first built.
    static constexpr int kStarterTags = 4;
    static constexpr float kPressStickScaleY = 13.0f;
    static constexpr float kPressDownY = 1.89f;

    std::vector<Ref<MeshRenderer>> ammoVisuals;
    // Entry L is the ammunition's material at building level L.
    std::vector<std::shared_ptr<Material>> ammoMaterials;
    Ref<GameObject> variablesRoot;
    Ref<TextLabel> countText;
    Ref<StackableCurrency> pfCoinTagRef;
    std::vector<Ref<GameObject>> tagVisuals;
    Ref<Transform> stackPointA;
    Ref<Transform> stackPointB;
    Ref<Transform> animationStartRefPoint;
    Ref<Transform> pressStick;
    Ref<Transform> press;
    // Per building level.
    std::vector<float> ammoGenerateTime;
    std::vector<int> maxTagCapacity;
    std::vector<int> maxAmmoCapacity;

    const std::shared_ptr<AmmoBuildingVo>& ammoBuildingVo() const { return typedVo(); }

    bool TempHasCapacity() const;
    // One more tag, flown in from `from` unless `isInstant`; nothing when the factory is full.
    void TempAddGreyTag(const TransformVo& from, bool isInstant);
    void UpdateAmmoVisuals();
    // Pulses the upgrade slot's label, as the ammunition tutorial points at it.
    void ShowUpgradeHint();
    // A further tag visual under the building at the pose.
    void AddGreyTag(const TransformVo& positionToCopy);

    void Awake() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;

private:
    int level() const;
    template <class T>
    T AtLevel(const std::vector<T>& table) const;
    void GenerateTagVisuals();
    void FindPressTransforms();
    void TempUpdateCoins();
    void UpdateCountText();
    void ShowVariables();
    bool CanProduce() const;
    void AnimateAddedCurrency(const TransformVo& from);
    void DoGrabCoinAnimation(float duration);
    void DoAmmoMoveAnimation(float out, float back);
    Routine TempUpdateRoutine();

    // The level last shown, so the starter tags come only with the first level.
    int shownLevel_ = -1;
    RoutineHandle production_;
};

}  // namespace sv
