/*
 * Checks the signs under a building that show how far its next purchase has come: a bar, labels
 * with the missing amounts, and a rank sign for locked buildings. The fixture puts a bar and two
 * labels under the only level of whichever building type is asked for, and SetVo on the building
 * hands the record on to them. From then on they react to currency being added to the wallet,
 * while other changes show only after OnUnitVoUpdated. Mount purchases run through the same
 * layout, with a wallet and price list of their own.
 */
#include <memory>

#include "game/entities/animation/EffectScripts.h"
#include "platform/engine/effects/Shapes.h"
#include "game/entities/buildings/BasicBuilding.h"
#include "game/entities/buildings/HqBuildingGroundUpgradeProgress.h"
#include "game/entities/buildings/HqBuildingRemainingItemCount.h"
#include "game/entities/buildings/HqBuildingUnlockAtLevelProgress.h"
#include "game/entities/buildings/MountBuildingPurchaseGroundUpgradeProgress.h"
#include "game/entities/buildings/MountBuildingPurchaseRemainingItemCount.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

constexpr auto kGrey = CurrencyType::DOG_TAG_GREY;
constexpr auto kYellow = CurrencyType::DOG_TAG_YELLOW;
constexpr auto kSource = CurrencySource::NOT_SPECIFIED;

// A bar of height 2 and grey and yellow labels under a building's only level, the visual
// behaviours linking nothing so that they find the building themselves.
class ProgressFixture : public HqBuildingTest {
protected:
    // The building, bar and label types are parameters, so that ordinary upgrades and mount
    // purchases share one layout and the helpers below can read either by object name.
    template <class TBuilding, class TBar, class TLabels>
    TBuilding& Building() {
        return Build<TBuilding>(1, [](ObjectBuilder& level, int) {
            ObjectBuilder bar = level.Child("Bar");
            bar.Add<Rectangle>().Height = 2.0f;
            bar.Add<RectangleProgress>();
            // Only the bar's rectangle is linked by hand.
            bar.Add<TBar>().rectangleProgress = bar.object()->GetComponent<RectangleProgress>();
            auto& labels = level.Child("Labels").Add<TLabels>();
            labels.currencyToTextMap = {{kGrey, &level.Child("Grey").Add<TextLabel>()},
                                        {kYellow, &level.Child("Yellow").Add<TextLabel>()}};
        });
    }
    // The fill start runs from minus to plus half the height, so for height 2 a start of -0.5
    // reads as (-0.5 + 1) / 2 = 0.25.
    static float Filled(const BaseHqBuildingMono& building) {
        const auto* rect = building.levelVisualRoots[0]->Find("Bar")->GetComponent<Rectangle>();
        return (rect->FillLinearStart.y + rect->Height / 2.0f) / rect->Height;
    }
    static std::string Label(const BaseHqBuildingMono& building, const char* name) {
        return building.levelVisualRoots[0]->Find(name)->GetComponent<TextLabel>()->text;
    }
    // Level 0 of 2, the next level costing 20 grey and 10 yellow.
    std::shared_ptr<HqBuildingVo> Priced() {
        auto vo = Record(0);
        vo->buildingStatsVo.buildingMaxLevel = 2;
        // The prices are looked up by the level being bought, so the entry for level 0 is empty
        // and the cost of going from 0 to 1 stands at index 1.
        vo->buildingStatsVo.levelPrices = {{}, {{kGrey, 20}, {kYellow, 10}}};
        return vo;
    }
};

using HqBuildingRemainingItemCountTest = ProgressFixture;
using HqBuildingGroundUpgradeProgressTest = ProgressFixture;
using MountBuildingPurchaseUpgradeProgressTest = ProgressFixture;
using HqBuildingUnlockAtLevelProgressTest = ProgressFixture;

TEST_F(HqBuildingRemainingItemCountTest, ShowsWhatIsMissingPerTypeAsTagsArrive) {
    auto& building = Building<BasicBuilding, HqBuildingGroundUpgradeProgress, HqBuildingRemainingItemCount>();
    const auto vo = Priced();
    // Paid in before the record is bound: the first labels must already count it, 20 - 5 = 15
    // grey, with all 10 yellow still missing.
    vo->currencyVo.SetCurrency(kGrey, 5);
    building.SetVo(vo);
    EXPECT_EQ(Label(building, "Grey"), "15");
    EXPECT_EQ(Label(building, "Yellow"), "10");

    vo->currencyVo.AddCurrency(kYellow, 4, kSource);
    EXPECT_EQ(Label(building, "Yellow"), "6");
    // A spend waits for the next update of the record.
    vo->currencyVo.SpendCurrency(kYellow, 4, kSource);
    EXPECT_EQ(Label(building, "Yellow"), "6");
    // Reads the wallet afresh. The 4 yellow were added and spent again, so the full 10 are
    // missing.
    building.OnUnitVoUpdated();
    EXPECT_EQ(Label(building, "Yellow"), "10");

    // Overpaid shows a minus; at the last level the labels keep their text.
    vo->currencyVo.SetCurrency(kGrey, 25);
    building.OnUnitVoUpdated();
    // 20 - 25 = -5: the missing amount is not held at zero.
    EXPECT_EQ(Label(building, "Grey"), "-5");
    // A maximum of 2 covers levels 0 and 1, so level 1 has no next price and the labels are left
    // alone.
    vo->buildingStatsVo.buildingLevel = 1;
    building.OnUnitVoUpdated();
    EXPECT_EQ(Label(building, "Grey"), "-5");
}

TEST_F(HqBuildingGroundUpgradeProgressTest, ARecordSetTwiceKeepsOneWalletHandlerAndDropsTheOldOne) {
    auto& building = Building<BasicBuilding, HqBuildingGroundUpgradeProgress, HqBuildingRemainingItemCount>();
    const auto first = Priced();
    building.SetVo(first);
    // Binding the same record again must first drop the earlier handlers, or the count below would
    // be 4 and each payment would be handled twice.
    building.SetVo(first);
    // The bar and the labels: one handler each.
    EXPECT_EQ(first->currencyVo.OnCurrencyAdd.listenerCount(), 2u);

    const auto second = Priced();
    building.SetVo(second);
    EXPECT_EQ(first->currencyVo.OnCurrencyAdd.listenerCount(), 0u);
    EXPECT_EQ(second->currencyVo.OnCurrencyAdd.listenerCount(), 2u);
    // The price is changed after binding and without an update call, so the bar has to read it
    // when the currency arrives. With grey as the only price, 20 of 20 fills it.
    second->buildingStatsVo.levelPrices = {{}, {{kGrey, 20}}};
    second->currencyVo.AddCurrency(kGrey, 20, kSource);
    EXPECT_FLOAT_EQ(Filled(building), 1.0f);
}

TEST_F(MountBuildingPurchaseUpgradeProgressTest, AMountPricedFortyWithTenPaidIsAQuarterThere) {
    auto& stable = Building<MountHqBuildingMono, MountBuildingPurchaseGroundUpgradeProgress,
                            MountBuildingPurchaseRemainingItemCount>();
    const auto vo = Record<MountBuildingVo>(0);
    // Mount prices are looked up by the current level itself, so the price at level 0 stands at
    // index 0, unlike the building prices above.
    vo->mountPricesPerLevel = {40};
    vo->mountPurchaseCurrencyVo.SetCurrency(kGrey, 10);
    stable.SetVo(vo);
    // 10 paid of 40 gives 0.25, with 40 - 10 = 30 still to pay. The amount comes from the mount
    // purchase wallet, not from the one used for upgrades.
    EXPECT_FLOAT_EQ(Filled(stable), 0.25f);
    EXPECT_EQ(Label(stable, "Grey"), "30");

    vo->mountPurchaseCurrencyVo.AddCurrency(kGrey, 10, kSource);
    EXPECT_FLOAT_EQ(Filled(stable), 0.5f);
    EXPECT_EQ(Label(stable, "Grey"), "20");

    // A free mount shows a full bar.
    vo->mountPricesPerLevel = {0};
    // A price of 0 can't be divided by, so this case has to be handled apart from the paid / price
    // ratio.
    stable.OnUnitVoUpdated();
    EXPECT_FLOAT_EQ(Filled(stable), 1.0f);
}

TEST_F(HqBuildingUnlockAtLevelProgressTest, ShowsTheNeededRankOrTheOpenLookOfAVisibleBuilding) {
    auto& building = Build<BasicBuilding>(1, [](ObjectBuilder& level, int) {
        auto& sign = level.Add<HqBuildingUnlockAtLevelProgress>();
        sign.rankMesh = &level.Child("Rank").Add<MeshRenderer>();
        sign.lockedRoot = level.Child("Locked").object();
        sign.unlockedRoot = level.Child("Unlocked").object();
    });
    auto& sign = *building.levelVisualRoots[0]->GetComponent<HqBuildingUnlockAtLevelProgress>();
    // Starts out not visible, which the first part of the test relies on.
    const auto vo = Record(0, false);
    building.SetVo(vo);
    const auto sergeant = std::make_shared<Texture>();

    // Not visible: the sign stays as it was.
    sign.UpdateVisuals(sergeant);
    // Both roots are active as built. No call that picks a look would leave them so, which shows
    // that the update stopped before changing anything.
    EXPECT_TRUE(sign.lockedRoot->activeSelf());
    EXPECT_TRUE(sign.unlockedRoot->activeSelf());
    EXPECT_EQ(sign.rankMesh->sharedMaterial(), nullptr);

    vo->buildingStatsVo.shouldBeVisible = true;
    // Visible but still locked, so exactly one root stays active and the needed rank's texture is
    // put on the sign.
    sign.UpdateVisuals(sergeant);
    EXPECT_TRUE(sign.lockedRoot->activeSelf());
    EXPECT_FALSE(sign.unlockedRoot->activeSelf());
    EXPECT_EQ(sign.rankMesh->material()->mainTexture(), sergeant);

    vo->buildingStatsVo.shouldBeUnlocked = true;
    // An unlocked building needs no rank, so the null texture is not applied and the earlier one
    // stays on the hidden sign.
    sign.UpdateVisuals(nullptr);
    EXPECT_FALSE(sign.lockedRoot->activeSelf());
    EXPECT_TRUE(sign.unlockedRoot->activeSelf());
    EXPECT_EQ(sign.rankMesh->material()->mainTexture(), sergeant);
}

}  // namespace
}  // namespace sv
