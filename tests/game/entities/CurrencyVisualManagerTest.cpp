/*
 * Tests the currency visual manager with its mediator attached, from signal to pooled tag. Some
 * tests dispatch spawn, clear or move signals and follow the tags through the pool counter and the
 * recorded notices. Others bind wallets to rigs, put buildings into the models and start a level,
 * then check which stackers the view serves. Wallets and buildings have to be in place before
 * LevelStart is dispatched, while a building added later is announced by its model.
 */
#include <vector>

#include "game/data/ext/CurrencyExt.h"
#include "game/data/vo/CurrencyHolderBuildingVo.h"
#include "game/entities/currency/CurrencyPile.h"
#include "game/entities/currency/PlayerCurrencyStacker.h"
#include "game/entities/currency/PlayerCurrencyStacker_3.h"
#include "game/entities/currency/UpgradeSlotAligner.h"
#include "game/entities/currency/UpgradeSlotStacker.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/CurrencyTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using CT = CurrencyType;

class CurrencyVisualManagerTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        RegisterMediator();
        // The listeners only record, so a test can tell a tag that was announced from one that
        // merely left the pool.
        gameplaySignals->CurrencySpawnedToGround.AddListener([this](const Ref<StackableCurrency>& tag) {
            spawned.push_back(tag.get());
        });
        gameplaySignals->CurrencyRemovedFromGround.AddListener([this](const Ref<StackableCurrency>& tag) {
            removed.push_back(tag.get());
        });
    }

    // Relies on the dispatch running its listeners before it returns, so the new tag is already
    // the last one recorded. Null means that no tag has been announced so far in the test.
    StackableCurrency* Drop(const Vector3& at, CT type = CT::DOG_TAG_GREY) {
        DeadUnitCurrencySpawnArgs args;
        args.spawnPoint = at;
        args.spawnRotation = Quaternion::Euler(0, 30, 0);
        args.poolKey = PoolKey::DogTag;
        args.currencyType = type;
        gameplaySignals->SpawnDeadUnitCurrency.Dispatch(args);
        return spawned.empty() ? nullptr : spawned.back();
    }
    // The other way onto the ground: the tag is yellow and skips the hop, so it can be collected
    // straight away.
    StackableCurrency* Restore(const Vector3& at) {
        UnitCurrencySpawnArgs args;
        args.spawnPoint = at;
        args.poolKey = PoolKey::DogTag;
        args.currencyType = CT::DOG_TAG_YELLOW;
        gameplaySignals->SpawnUnitCurrency.Dispatch(args);
        return spawned.empty() ? nullptr : spawned.back();
    }
    // Returns no tag, since flights are not announced as ground spawns; tests follow them through
    // flyingCount and the pool.
    void Fly(const Vector3& from, const Vector3& to, float seconds) {
        CurrencyMoveAnimationArgs args;
        args.start = PoseAt(from);
        args.finish = PoseAt(to, Quaternion::Euler(0, 90, 0));
        args.duration = seconds;
        gameplaySignals->DoCurrencyMoveAnimation.Dispatch(args);
    }

    // Entries stay after their tag has gone back to the pool, so a test can still inspect tags
    // that were cleared.
    std::vector<StackableCurrency*> spawned;
    std::vector<StackableCurrency*> removed;
};

// The height of the drop point is ignored: a tag dropped at y 3 starts and lands at 0.1.
TEST_F(CurrencyVisualManagerTest, ADroppedTagHopsBackToTheGroundAndIsCollectableOnlyOnceLanded) {
    StackableCurrency* tag = Drop({4, 3, 2}, CT::DOG_TAG_YELLOW);
    ASSERT_NE(tag, nullptr);
    EXPECT_NEAR(tag->transform()->position().y, 0.1f, 1e-5f);
    // The second child is the yellow look and the first the grey one; just the one for the tag's
    // type may be active.
    EXPECT_TRUE(tag->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(tag->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(tag->collisionEnabled());
    Run(0.8f);
    // About halfway through the hop the tag is 5 above the ground. It lands between 1.5 and 1.62
    // s, and collision has to stay off until then.
    EXPECT_NEAR(tag->transform()->position().y, 5.1f, 0.05f);
    Run(0.7f);
    EXPECT_FALSE(tag->collisionEnabled());
    Run(0.12f);
    EXPECT_TRUE(tag->collisionEnabled());
    test::ExpectNear(tag->transform()->position(), {4, 0.1f, 2});
    test::ExpectNear(tag->transform()->localScale(), Vector3::one());
}

// No frame runs before the checks, so position and collision must be right from the spawn itself.
TEST_F(CurrencyVisualManagerTest, ARestoredTagIsCollectableAtOnce) {
    StackableCurrency* tag = Restore({1, 7, 1});
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->collisionEnabled());
    test::ExpectNear(tag->transform()->position(), {1, 0.1f, 1});
    EXPECT_EQ(tag->currencyType, CT::DOG_TAG_YELLOW);
    EXPECT_TRUE(view->IsGrounded(tag));
}

// The tags are cleared in mid-hop. Clearing empties the grounded list and the pool tally but sends
// no removal signal.
TEST_F(CurrencyVisualManagerTest, ClearingTheGroundReturnsEveryTagWithoutRemovalNotices) {
    for (int i = 0; i < 10; ++i) {
        Drop({static_cast<float>(i), 0, 0});
    }
    EXPECT_EQ(counting->Out(), 10);
    gameplaySignals->ClearAllGroundedTags.Dispatch();
    EXPECT_EQ(counting->Out(), 0);
    EXPECT_EQ(view->groundedCount(), 0u);
    EXPECT_TRUE(removed.empty());
    // A tag cleared mid-hop and handed out again is not made collectable by the old hop.
    Run(2.0f);
    // Two seconds is longer than a whole hop, so a hop that had survived the clearing would have
    // switched collision on by now.
    for (auto* tag : spawned) {
        EXPECT_FALSE(tag->collisionEnabled());
    }
}

TEST_F(CurrencyVisualManagerTest, AFlyingTagReachesItsFinishThenGoesBack) {
    Fly({0, 1, 0}, {0, 1, 4}, 0.2f);
    EXPECT_EQ(counting->Out(), 1);
    EXPECT_EQ(view->flyingCount(), 1u);
    Run(0.1f);
    EXPECT_EQ(counting->Out(), 1);
    Run(0.12f);
    EXPECT_EQ(counting->Out(), 0);
    EXPECT_EQ(view->flyingCount(), 0u);
}

// The player's two units appear as tags, while the tent's three show only as an amount on its
// pile, so just 2 tags are out. The player's stacker comes first in the served list.
TEST_F(CurrencyVisualManagerTest, LevelStartServesThePlayerAndTheBuildingsOfTheLevel) {
    GameObject* soldier = GameObject::Create("Soldier");
    ObjectBuilder soldierRoot(*soldier);
    auto& playerStack = CurrencyRigs::BuildPlayerRig(soldierRoot, nullptr);
    playerModel->PlayerCurrency()->SetCurrency(CT::DOG_TAG_GREY, 2);
    playerStack.BindCurrencyVo(playerModel->PlayerCurrency());

    auto hq = std::make_shared<HqBuildingVo>();
    hq->buildingType = BuildingType::TENT;
    hq->currencyVo.SetCurrency(CT::DOG_TAG_YELLOW, 3);
    GameObject* tent = GameObject::Create("Tent");
    ObjectBuilder tentRoot(*tent);
    auto& tentPiles = CurrencyRigs::BuildPileStacker(tentRoot);
    // The pointer leads to the wallet inside the building but shares ownership of the building, so
    // the wallet cannot dangle while the stacker holds it.
    tentPiles.BindCurrencyVo(std::shared_ptr<CurrencyVo>(hq, &hq->currencyVo));
    hqModel->AllHqBuildings().push_back(hq);

    levelSignals->LevelStart.Dispatch();
    levelSignals->LevelStart.Dispatch();  // a second start rebuilds, listening once
    ASSERT_EQ(view->currentStackers().size(), 2u);
    EXPECT_EQ(view->currentStackers()[0].get(), &playerStack);
    EXPECT_EQ(counting->Out(), 2);
    EXPECT_FLOAT_EQ(tentPiles.currencyYellow->material()->GetFloat(CurrencyPile::Collected()), 3.0f);
    // Were the wallet listened to twice after the second start, this single unit would draw two
    // tags and bring the total to 4.
    playerModel->PlayerCurrency()->AddCurrency(CT::DOG_TAG_GREY, 1, CurrencySource::NOT_SPECIFIED);
    EXPECT_EQ(counting->Out(), 3);
}

// Adding a building takes effect on the next frame, removing one at once.
TEST_F(CurrencyVisualManagerTest, ABuildingAddedLaterIsServedOneFrameAfter) {
    auto building = std::make_shared<CurrencyHolderBuildingVo>();
    building->currencyVo.SetCurrency(CT::DOG_TAG_GREY, 3);
    GameObject* box = GameObject::Create("DropBox");
    ObjectBuilder root(*box);
    auto& piles = CurrencyRigs::BuildPileStacker(root);
    piles.BindCurrencyVo(std::shared_ptr<CurrencyVo>(building, &building->currencyVo));

    buildingModel->AddBuilding(building);
    // Not served yet: the pile is still hidden although the wallet already holds 3.
    EXPECT_FALSE(piles.currencyGrey->gameObject()->activeSelf());
    Engine::Step(0.02f);
    EXPECT_TRUE(piles.currencyGrey->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(piles.currencyGrey->material()->GetFloat(CurrencyPile::Collected()), 3.0f);
    ASSERT_EQ(view->currentStackers().size(), 1u);

    buildingModel->RemoveBuilding(building);
    EXPECT_TRUE(view->currentStackers().empty());
    // The pose matters: with it a served stacker would ask for an arriving tag. Taken is still 0,
    // which also shows that filling the pile with its first 3 drew none.
    building->currencyVo.AddCurrency(CT::DOG_TAG_GREY, 1, PoseAt({0, 0, 1}), CurrencySource::NOT_SPECIFIED);
    EXPECT_EQ(counting->Taken(), 0);  // keeps its wallet handlers but gets no tag
}

// Each payment returns one tag from the player's column and draws another that arrives at the
// slot. With the 30 drawn at level start that makes 60 taken and 60 returned.
TEST_F(CurrencyVisualManagerTest, AThirtyTagPaymentTakesAndReturnsEveryTagOnce) {
    GameObject* soldier = GameObject::Create("Soldier");
    ObjectBuilder soldierRoot(*soldier);
    auto& playerStack = CurrencyRigs::BuildPlayerRig(soldierRoot, nullptr);
    const auto wallet = playerModel->PlayerCurrency();
    wallet->SetCurrency(CT::DOG_TAG_GREY, 30);
    playerStack.BindCurrencyVo(wallet);

    auto building = std::make_shared<HqBuildingVo>();
    GameObject* slotObject = GameObject::Create("UpgradeSlot");
    slotObject->transform()->SetPosition({6, 0, 0});
    ObjectBuilder slotRoot(*slotObject);
    auto* slot = &CurrencyRigs::BuildUpgradeSlot(slotRoot, 1);
    slot->BindCurrencyVo(std::shared_ptr<CurrencyVo>(building, &building->currencyVo));
    hqModel->AllHqBuildings().push_back(building);
    levelSignals->LevelStart.Dispatch();
    EXPECT_EQ(counting->Out(), 30);

    for (int i = 0; i < 30; ++i) {
        // Stops at the first refused payment, as the totals below would mean nothing after it.
        ASSERT_TRUE(CurrencyExt::VisualTransaction(*wallet, building->currencyVo, CT::DOG_TAG_GREY, 1,
                                                   CurrencySource::UPGRADE_BUILDING));
        Run(0.06f);
    }
    // Gives the last arrivals time to land before the totals are read.
    Run(0.5f);
    EXPECT_EQ(building->currencyVo.GetCurrency(CT::DOG_TAG_GREY), 30);
    EXPECT_EQ(counting->Taken(), 60);
    EXPECT_EQ(counting->Returned(), 60);
    // Asks the real pool and not the counter, so a tag missing from the idle list would show up
    // here even with matching tallies.
    EXPECT_EQ(pool.idleCount("DogTag"), static_cast<std::size_t>(CurrencyRigs::kDogTagPoolCount));
}

// Covers three states at once: a tag in mid-hop, one lying on the ground and one in flight.
TEST_F(CurrencyVisualManagerTest, RemovingTheMediatorReturnsGroundAndFlyingTags) {
    Drop({1, 0, 1});
    Restore({2, 0, 2});
    Fly({0, 0, 0}, {0, 0, 9}, 1.0f);
    EXPECT_EQ(counting->Out(), 3);
    RemoveMediator();
    EXPECT_EQ(counting->Out(), 0);
    // Runs past the end of the 1 s flight. Returned must stay at 3, so the cancelled flight may
    // not give its tag back a second time.
    Run(1.2f);
    EXPECT_EQ(counting->Returned(), 3);
    EXPECT_EQ(pool.idleCount("DogTag"), static_cast<std::size_t>(CurrencyRigs::kDogTagPoolCount));
}

// Disabling the view stops it from answering stackers, but the mediator still passes spawn signals
// on. The wallet is empty at level start, so Taken begins at 0 and the restored tag is the only
// one drawn.
TEST_F(CurrencyVisualManagerTest, ADisabledManagerAnswersNoRequestButStillSpawns) {
    GameObject* soldier = GameObject::Create("Soldier");
    ObjectBuilder soldierRoot(*soldier);
    auto& playerStack = CurrencyRigs::BuildPlayerRig(soldierRoot, nullptr);
    playerStack.BindCurrencyVo(playerModel->PlayerCurrency());
    levelSignals->LevelStart.Dispatch();

    view->SetEnabled(false);
    playerModel->PlayerCurrency()->AddCurrency(CT::DOG_TAG_GREY, 1, CurrencySource::NOT_SPECIFIED);
    EXPECT_EQ(counting->Taken(), 0);
    Restore({0, 0, 0});
    EXPECT_EQ(counting->Taken(), 1);
}

}  // namespace
}  // namespace sv
