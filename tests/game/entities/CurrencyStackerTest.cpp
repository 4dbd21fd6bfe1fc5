/*
 * Drives currency stackers through their wallets and checks what the pool, the columns of tags and
 * the pile materials show afterwards. A test builds a rig and hands it to Serve, which binds a
 * wallet and adds the stacker to the view; from then on wallet changes cause the effects under
 * test. The counting pool tells how many tags were drawn and given back. Arrivals and flashes take
 * game time, so Run has to step the engine between such a change and the check that depends on it.
 */
#include <vector>

#include "game/data/ext/CurrencyExt.h"
#include "game/entities/currency/CurrencyPile.h"
#include "game/entities/currency/DispanserStacker.h"
#include "game/entities/currency/PlayerCurrencyAligner.h"
#include "game/entities/currency/PlayerCurrencyStacker.h"
#include "game/entities/currency/PlayerCurrencyStacker_2.h"
#include "game/entities/currency/StorageBoxCurrencyStacker.h"
#include "game/entities/currency/UpgradeSlotAligner.h"
#include "game/entities/currency/UpgradeSlotStacker.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/CurrencyTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using CT = CurrencyType;
constexpr auto kSource = CurrencySource::NOT_SPECIFIED;

class CurrencyStackerTest : public CurrencyTest {
protected:
    // A stacker on its own object, bound to a fresh wallet and served by the manager.
    template <class TStacker>
    TStacker& Serve(TStacker& stacker, std::shared_ptr<CurrencyVo> wallet = std::make_shared<CurrencyVo>()) {
        // The wallet is bound before the view takes the stacker, so units it already holds can be
        // shown as soon as Serve returns. The default argument is evaluated on each call, so two
        // stackers served without a wallet never share one.
        stacker.BindCurrencyVo(std::move(wallet));
        view->AddStacker(stacker);
        return stacker;
    }
    // The builder only has to live while the rig is put together. The returned reference points at
    // a component, so it is good only until its object is destroyed.
    PlayerCurrencyStacker& PlayerStack() {
        GameObject* soldier = GameObject::Create("Soldier");
        ObjectBuilder root(*soldier);
        return CurrencyRigs::BuildPlayerRig(root, nullptr);
    }
    // Dereferences the lookup unchecked, so the rig must have such an aligner among its children.
    static PlayerCurrencyAligner& ColumnOf(const BaseCurrencyStacker& stacker) {
        return *stacker.GetComponentInChildren<PlayerCurrencyAligner>();
    }
    // The amount is kept as a float in the pile's material, which is why whole counts are compared
    // with EXPECT_FLOAT_EQ: five grey tags read back as 5.0.
    static float Collected(const Ref<MeshRenderer>& pile) {
        return pile->material()->GetFloat(CurrencyPile::Collected());
    }
    // Reads opaque black while the pile is at rest; a flash raises the red channel.
    static Color Tint(const Ref<MeshRenderer>& pile) { return pile->material()->GetColor(CurrencyPile::Color0()); }
};

// One add of 3 must lead to three pool requests, not one for the whole amount. No frame runs
// before the checks, so the tags are still at the source pose and not yet in the column. Collision
// is what makes a grounded tag collectable, so arriving tags have it off.
TEST_F(CurrencyStackerTest, EachUnitAddedAsksForOneTagPlacedAtTheSourcePose) {
    auto& stacker = Serve(PlayerStack());
    const TransformVo source = PoseAt({3, 0.1f, 4}, Quaternion::Euler(0, 90, 0));
    stacker.currencyVo()->AddCurrency(CT::DOG_TAG_GREY, 3, source, kSource);

    EXPECT_EQ(counting->Taken(), 3);
    const auto tags = ColumnOf(stacker).GetAll();
    ASSERT_EQ(tags.size(), 3u);
    for (const auto* tag : tags) {
        test::ExpectNear(tag->transform()->position(), {3, 0.1f, 4});
        EXPECT_FALSE(tag->collisionEnabled());
    }
    EXPECT_TRUE(stacker.lastAddedCurrencySource().isValid);
}

// The wallet is filled before Serve, so these tags come from its contents and not from add events.
// No frame runs before the positions are read, so a tag that still had to travel to its place
// would fail.
TEST_F(CurrencyStackerTest, GenerateInitialPlacesEveryHeldUnitInstantlyInWalletOrder) {
    auto wallet = std::make_shared<CurrencyVo>();
    wallet->SetCurrency(CT::DOG_TAG_GREY, 4);
    wallet->SetCurrency(CT::DOG_TAG_YELLOW, 2);
    auto& stacker = Serve(PlayerStack(), wallet);

    const auto tags = ColumnOf(stacker).GetAll();
    ASSERT_EQ(tags.size(), 6u);
    // One tag step is 0.1 high and the column is continuous across types: greys sit at 0 to 0.3,
    // then the first yellow, index 4, at 0.4 and the last at 0.5.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(tags[i]->currencyType, i < 4 ? CT::DOG_TAG_GREY : CT::DOG_TAG_YELLOW);
        EXPECT_NEAR(tags[i]->transform()->localPosition().y, 0.1f * static_cast<float>(i), 1e-5f);
    }
    // Rebuilding hands the old tags back before placing new ones.
    stacker.GenerateInitial();
    // Taken only ever grows: 6 from Serve and 6 from the rebuild make 12. With 6 returned, six
    // tags are still out.
    EXPECT_EQ(counting->Taken(), 12);
    EXPECT_EQ(counting->Returned(), 6);
}

// GetNextCurrency and GetNextCurrencySource name the tag that the next spend of that type gives
// up, so both are asked before the spend. A yellow spend finds no yellow tag in the column: the
// return count stays at 1 and the source is null.
TEST_F(CurrencyStackerTest, ASpendHandsBackTheLowestTagOfItsTypeAndNothingWhenNoneIsShown) {
    auto& stacker = Serve(PlayerStack());
    auto& wallet = *stacker.currencyVo();
    wallet.AddCurrency(CT::DOG_TAG_GREY, 2, kSource);
    StackableCurrency* lowest = ColumnOf(stacker).GetNextCurrency(CT::DOG_TAG_GREY);
    EXPECT_EQ(stacker.GetNextCurrencySource(CT::DOG_TAG_GREY), lowest->gameObject());

    wallet.SpendCurrency(CT::DOG_TAG_GREY, 1, kSource);
    // The pointer can still be read because a returned tag is deactivated for reuse, not
    // destroyed.
    EXPECT_FALSE(lowest->gameObject()->activeSelf());
    EXPECT_EQ(counting->Returned(), 1);
    wallet.SpendCurrency(CT::DOG_TAG_YELLOW, 1, kSource);
    EXPECT_EQ(counting->Returned(), 1);
    EXPECT_EQ(stacker.GetNextCurrencySource(CT::DOG_TAG_YELLOW), nullptr);
}

// Arriving tags stay in the column while more keep coming and leave together once about 0.3 s pass
// without an add. The pile's amount follows the wallet and outlasts them.
TEST_F(CurrencyStackerTest, ADispenserClearsItsArrivingTagsAfterAQuietSpell) {
    GameObject* dispenserObject = GameObject::Create("Dispenser");
    ObjectBuilder root(*dispenserObject);
    auto& dispenser = Serve(CurrencyRigs::BuildDispenserStacker(root));
    auto& wallet = *dispenser.currencyVo();
    const TransformVo source = PoseAt({0, 1, 6});

    // Each add restarts the wait. When the loop ends the first tag is 0.5 s old, well past the
    // quiet time, yet all five are still out.
    for (int i = 0; i < 5; ++i) {
        wallet.AddCurrency(CT::DOG_TAG_GREY, 1, source, kSource);
        Run(0.1f);
    }
    EXPECT_EQ(ColumnOf(dispenser).GetAll().size(), 5u);
    EXPECT_EQ(counting->Out(), 5);
    Run(0.18f);  // 0.28 s after the fifth
    EXPECT_EQ(counting->Out(), 5);
    // Now 0.32 s after the fifth add, so the whole group goes back at once.
    Run(0.04f);
    EXPECT_EQ(counting->Out(), 0);
    EXPECT_TRUE(ColumnOf(dispenser).GetAll().empty());
    EXPECT_FLOAT_EQ(Collected(dispenser.currencyGrey), 5.0f);
    EXPECT_FALSE(dispenser.currencyYellow->gameObject()->activeSelf());

    // Spends alone never hold the tags back.
    wallet.AddCurrency(CT::DOG_TAG_YELLOW, 1, source, kSource);
    // The spends fall 0.1, 0.2, 0.3 and 0.4 s after the yellow add. If a spend restarted the wait,
    // the yellow tag would still be out at the end. Grey goes from 5 to 1.
    for (int i = 0; i < 4; ++i) {
        Run(0.1f);
        wallet.SpendCurrency(CT::DOG_TAG_GREY, 1, kSource);
    }
    EXPECT_EQ(counting->Out(), 0);
    EXPECT_FLOAT_EQ(Collected(dispenser.currencyGrey), 1.0f);
    EXPECT_FLOAT_EQ(Collected(dispenser.currencyYellow), 1.0f);
    EXPECT_TRUE(dispenser.currencyYellow->gameObject()->activeSelf());
}

// Fullness is judged on the sum over the types: 2 grey and 1 yellow reach the capacity of 3,
// though neither type does alone.
TEST_F(CurrencyStackerTest, PilesFlashRedExactlyWhileTheWalletIsFull) {
    // With spendAfter at 0 the spend call still runs, and it must leave the wallet as full as it
    // was.
    struct Case {
        const char* name;
        bool hasCapacity;
        int spendAfter;
        bool flashing;
    };
    const Case cases[] = {
        {"no capacity", false, 0, false},
        {"exactly full", true, 0, true},
        {"one below after a spend", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* pileObject = GameObject::Create("Piles");
        ObjectBuilder root(*pileObject);
        auto wallet = std::make_shared<CurrencyVo>();
        // The capacity is 3 in every case, so in the first one only this flag keeps the piles from
        // flashing.
        wallet->hasCapacity = c.hasCapacity;
        wallet->totalCapacity = 3;
        auto& piles = Serve(CurrencyRigs::BuildPileStacker(root), wallet);
        wallet->AddCurrency(CT::DOG_TAG_GREY, 2, kSource);
        wallet->AddCurrency(CT::DOG_TAG_YELLOW, 1, kSource);
        wallet->SpendCurrency(CT::DOG_TAG_GREY, c.spendAfter, kSource);
        Run(0.5f);
        EXPECT_EQ(piles.isCapacityFullAnimPlaying(), c.flashing);
        // Both piles flash together, since the limit belongs to the wallet. The colour is sampled
        // at one moment of a running animation, so the check asks for more than 0.2 red and not
        // for an exact value.
        for (const auto& pile : {piles.currencyGrey, piles.currencyYellow}) {
            if (c.flashing) {
                EXPECT_GT(Tint(pile).r, 0.2f);
            } else {
                EXPECT_EQ(Tint(pile), Color(0, 0, 0, 1));
            }
        }
    }
}

// Grey tags given a pose fly in and are back in the pool within 0.12 s. The bar keeps their count
// after that.
TEST_F(CurrencyStackerTest, TheStorageBarCountsGreyTagsOnly) {
    GameObject* box = GameObject::Create("StorageBox");
    ObjectBuilder root(*box);
    auto* storage = &CurrencyRigs::BuildStorageBox(root);
    Serve(*storage);
    auto& wallet = *storage->currencyVo();

    wallet.AddCurrency(CT::DOG_TAG_GREY, 2, PoseAt({4, 0, 0}), kSource);
    EXPECT_EQ(counting->Out(), 2);
    Run(0.12f);
    EXPECT_EQ(counting->Out(), 0);
    wallet.AddCurrency(CT::DOG_TAG_YELLOW, 3, kSource);
    // The scale equals the grey count, so 2 and not 5 after three yellows. The source object sits
    // on top of the bar, at 2 * 0.0485 = 0.097, and answers for yellow as well.
    EXPECT_FLOAT_EQ(storage->visual->localScale().y, 2.0f);
    EXPECT_NEAR(storage->nextCurrencySource->localPosition().y, 2 * 0.0485f, 1e-6f);
    EXPECT_EQ(storage->GetNextCurrencySource(CT::DOG_TAG_YELLOW), storage->nextCurrencySource->gameObject());
}

// Activating the second slot object is enough to switch the current aligner, even when the stacker
// is already being served.
TEST_F(CurrencyStackerTest, AnUpgradeSlotLandsTagsFromTheirSourceAndReturnsUnplacedOnesAtOnce) {
    GameObject* building = GameObject::Create("Building");
    ObjectBuilder root(*building);
    auto* slotStacker = &CurrencyRigs::BuildUpgradeSlot(root, 2);
    GameObject* levelTwo = building->transform()->Find("Slot_2")->gameObject();
    EXPECT_EQ(slotStacker->currentEnabledAligner()->name(), "Slot_1");
    Serve(*slotStacker);
    levelTwo->SetActive(true);  // the building shows its next level
    EXPECT_EQ(slotStacker->currentEnabledAligner()->gameObject(), levelTwo);

    auto& wallet = *slotStacker->currencyVo();
    // Without a source pose the tag is drawn and given back within the same call, so Out is 0
    // although Taken has gone up by one.
    wallet.AddCurrency(CT::DOG_TAG_GREY, 1, kSource);
    EXPECT_EQ(counting->Out(), 0);

    wallet.AddCurrency(CT::DOG_TAG_GREY, 1, PoseAt({0, 1, 5}), kSource);
    EXPECT_EQ(counting->Out(), 1);
    Run(0.22f);
    EXPECT_EQ(counting->Out(), 0);

    // Capturing starts just before the call that is expected to log, so earlier lines cannot
    // satisfy the check.
    LogCapture log;
    EXPECT_EQ(slotStacker->NextVisualItemPose(CT::DOG_TAG_GREY), std::nullopt);
    EXPECT_TRUE(log->Contains(LogType::Error, "never a source"));
    // A spend here neither draws nor returns anything. Taken stays at 2, one for the unplaced tag
    // and one for the tag that flew.
    wallet.SpendCurrency(CT::DOG_TAG_GREY, 2, kSource);
    EXPECT_EQ(counting->Taken(), 2);
    EXPECT_EQ(counting->Out(), 0);
}

TEST_F(CurrencyStackerTest, TheTweenedPilesLetATagFlyOntoItsPileAndVanish) {
    GameObject* pileObject = GameObject::Create("Piles");
    auto* stacker = pileObject->AddComponent<PlayerCurrencyStacker_2>();
    ObjectBuilder root(*pileObject);
    auto* grey = root.Child("Grey").Add<MeshRenderer>().gameObject()->GetComponent<MeshRenderer>();
    // The pile's amount lives in its material, so the renderer needs one before the stacker writes
    // to it.
    grey->SetSharedMaterial(std::make_shared<Material>());
    stacker->currencyGrey = grey;
    Serve(*stacker);

    stacker->currencyVo()->AddCurrency(CT::DOG_TAG_GREY, 2, PoseAt({0, 0, 3}), kSource);
    EXPECT_EQ(counting->Out(), 2);
    // Both tags are gone after 0.12 s. The amount is read only half a second later, so the test
    // does not fix how fast it climbs to 2.
    Run(0.12f);
    EXPECT_EQ(counting->Out(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(grey->material()->GetFloat(CurrencyPile::Collected()), 2.0f);
    EXPECT_TRUE(grey->gameObject()->activeSelf());
}

// A transaction between two served wallets starts the arriving tag where the leaving one stood.
// Destroying a stacker must then clear the wallet's link to it and its add listener, because the
// wallet can live longer.
TEST_F(CurrencyStackerTest, AStackerGoneUnlinksItsWalletAndAWalletMoveStartsAtTheOldestTag) {
    auto& player = Serve(PlayerStack());
    auto& piles = [&]() -> PlayerCurrencyStacker_3& {
        GameObject* o = GameObject::Create("Piles");
        ObjectBuilder root(*o);
        return Serve(CurrencyRigs::BuildPileStacker(root));
    }();
    player.currencyVo()->AddCurrency(CT::DOG_TAG_GREY, 2, kSource);
    Run(0.1f);
    // A copy of the position, taken before the transaction because the tag itself leaves the
    // player's column during it.
    const Vector3 oldest = ColumnOf(player).GetNextCurrency(CT::DOG_TAG_GREY)->transform()->position();

    EXPECT_TRUE(CurrencyExt::VisualTransaction(*player.currencyVo(), *piles.currencyVo(), CT::DOG_TAG_GREY, 1,
                                               kSource));
    const auto arriving = ColumnOf(piles).GetAll();
    ASSERT_EQ(arriving.size(), 1u);
    test::ExpectNear(arriving[0]->transform()->position(), oldest);
    EXPECT_EQ(ColumnOf(player).GetAll().size(), 1u);

    // Holds the wallet past the stacker's destruction, after which player must not be touched.
    const auto wallet = player.currencyVo();
    Object::DestroyImmediate(player.gameObject());
    EXPECT_FALSE(wallet->baseCurrencyStackerRef);
    EXPECT_EQ(wallet->OnCurrencyAdd.listenerCount(), 0u);
}

}  // namespace
}  // namespace sv
