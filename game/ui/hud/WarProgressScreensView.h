#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/view/MVCScreenView.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// How far the army has fought through the level: a bar with a lettered flag at each section
// boundary and a marker for the army, beside the wallet's tags, bucks and video coupons.
class WarProgressScreensView : public MVCScreenView<> {
public:
    Ref<Transform> barStart;
    Ref<Transform> barEnd;
    Ref<Image> blueProgress;
    Ref<Transform> blueArmy;
    Ref<GameObject> pfFlag;
    Ref<Transform> flagRoot;
    Ref<Text> greyTagCount;
    Ref<Text> yellowTagCount;
    Ref<Text> bucksCount;
    Ref<Text> videoCouponCount;

    std::vector<Ref<GameObject>> flags;

    // `part` whole sections behind the army plus `progress` of the current one.
    void SetProgress(float progress, std::int32_t part);
    // Flags "A", "B" … spread evenly between the bar's ends.
    void SetFlagCount(std::int32_t count);
    void UpdateCountGrey(std::int32_t n) { Write(greyTagCount, n); }
    void UpdateCountYellow(std::int32_t n) { Write(yellowTagCount, n); }
    void UpdateBucksCount(std::int64_t n) { Write(bucksCount, n); }
    void UpdateVideoCouponCount(std::int32_t n) { Write(videoCouponCount, n); }

private:
    Vector3 AlongBar(float t) const;
    static void Write(const Ref<Text>& text, std::int64_t n);
};

class WarProgressScreensMediator : public Mediator {
public:
    Inject<WarProgressScreensView*> view{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelData{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override;
    void OnRemove() override;

    // The current section's share of combat enemies killed; 0 for a section without any.
    float killRatio() const;

private:
    void OnCurrencyChanged(const PlayerCurrencyChangeArgs& change);
    void OnVideoCouponsChanged(std::int32_t count) { view->UpdateVideoCouponCount(count); }
    void OnBucksChanged(std::int64_t bucks) { view->UpdateBucksCount(bucks); }
    void OnPurchasesUpdated() { view->UpdateBucksCount(iapModel->GetBucks()); }
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
    void ShowProgress();

    bool registered_ = false;
};

}  // namespace sv
