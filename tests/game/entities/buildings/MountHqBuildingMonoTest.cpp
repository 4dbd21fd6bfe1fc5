/*
 * Builds a mount building by hand and checks when it shows its purchase holders and when a parked
 * mount. The bound MountBuildingVo drives both through its present and grabbed flags, and its
 * level picks the kind of mount. SetVo applies the record at first; later edits are followed by
 * OnUnitVoUpdated.
 */
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "game/entities/currency/BaseCurrencyAligner.h"
#include "game/entities/currency/UpgradeSlotStacker.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

class MountHqBuildingMonoTest : public HqBuildingTest {
protected:
    // Two levels with a purchase holder each; a parked horse and jeep; a purchase stacker.
    MountHqBuildingMono& Stable() {
        return Build<MountHqBuildingMono>(
            2, [](ObjectBuilder& level, int) { level.Child(MountHqBuildingMono::kPurchaseHolderName); },
            [](ObjectBuilder& root, MountHqBuildingMono& stable) {
                // The order matters to the tests: entry 0 is the horse and entry 1 the jeep, the
                // indices that Parked takes.
                stable.mountVisualMaps = {{MountType::HORSE, root.Child("Horse").object()},
                                          {MountType::JEEP, root.Child("Jeep").object()}};
                ObjectBuilder purchase = root.Child("Purchase");
                stable.purchaseMountCurrencyStacker = &CurrencyRigs::BuildUpgradeSlot(purchase, 1);
            });
    }
    // Reads the holder's own active flag, so a holder counts as shown even when the level root
    // above it is inactive.
    static bool Holder(const MountHqBuildingMono& stable, int level) {
        return stable.levelVisualRoots[static_cast<std::size_t>(level)]
            ->Find(MountHqBuildingMono::kPurchaseHolderName)
            ->gameObject()
            ->activeSelf();
    }
    static bool Parked(const MountHqBuildingMono& stable, int entry) {
        return stable.mountVisualMaps[static_cast<std::size_t>(entry)].visualRoot->activeSelf();
    }
};

TEST_F(MountHqBuildingMonoTest, ShowsThePurchaseUntilTheMountIsThereAndThenTheParkedMount) {
    auto& stable = Stable();
    const auto vo = Record<MountBuildingVo>(1);
    // Indexed by building level, so the level 1 record above stands for the jeep.
    vo->mountListPerLevel = {MountType::HORSE, MountType::JEEP};
    stable.SetVo(vo);
    // The stacker must point at the purchase wallet inside the record, so the addresses are
    // compared.
    EXPECT_EQ(stable.purchaseMountCurrencyStacker->currencyVo().get(), &vo->mountPurchaseCurrencyVo);
    // Holders on both levels follow the present flag, not just the one of the current level.
    EXPECT_TRUE(Holder(stable, 0));
    EXPECT_TRUE(Holder(stable, 1));
    EXPECT_FALSE(Parked(stable, 0));
    EXPECT_FALSE(Parked(stable, 1));

    vo->isMountPresent = true;
    stable.OnUnitVoUpdated();
    EXPECT_FALSE(Holder(stable, 0));
    EXPECT_FALSE(Holder(stable, 1));
    EXPECT_FALSE(Parked(stable, 0));
    // Level 1 selects the jeep from the list, so only its visual appears and the horse stays
    // hidden.
    EXPECT_TRUE(Parked(stable, 1));

    // Ridden away, nothing is parked.
    vo->isMountGrabbed = true;
    stable.OnUnitVoUpdated();
    EXPECT_FALSE(Parked(stable, 1));
}

}  // namespace
}  // namespace sv
