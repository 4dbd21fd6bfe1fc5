#include <algorithm>
#include <vector>

#include "game/entities/currency/PlayerCurrencyAligner.h"
#include "game/entities/currency/PlayerCurrencyStacker.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/tween/TransformTweens.h"
#include "tests/game/entities/CurrencyTest.h"
#include "tests/game/entities/PlayerTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// A dead enemy's tag picked up by the player's soldier from the game's template, steered by
// the joystick from the drop to his back.
class StackableCurrencyPickupTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        soldier->OnInteractableEnter.Add([this](IInteractable& i) { touched.push_back(&i); });
        gameplaySignals->CurrencySpawnedToGround.AddListener(
            [this](const Ref<StackableCurrency>& tag) { dropped = tag.get(); });
        gameplaySignals->CurrencyRemovedFromGround.AddListener(
            [this](const Ref<StackableCurrency>&) { ++removals; });
        StartLevel();
        stack = soldier->GetComponentInChildren<PlayerCurrencyStacker>(true);
    }
    // Pushes the stick up (the camera looks along +z) until he is `z` up the field.
    void WalkUntil(float z) {
        for (int frame = 0; frame < 600 && soldier->transform()->position().z < z; ++frame) {
            inputSignals->OnJoystickAxis.Dispatch(std::make_shared<Vector2>(0.0f, 1.0f));
            Engine::Step(1.0f / 60.0f);
        }
        ASSERT_GE(soldier->transform()->position().z, z);
    }

    PlayerCurrencyStacker* stack = nullptr;
    StackableCurrency* dropped = nullptr;
    std::vector<IInteractable*> touched;
    int removals = 0;
};

TEST_F(StackableCurrencyPickupTest, TheSoldierReachesADroppedTagAndCarriesItOnHisBack) {
    ASSERT_NE(stack, nullptr);
    DeadUnitCurrencySpawnArgs drop;
    drop.spawnPoint = {0, 2, 10};
    drop.poolKey = PoolKey::DogTag;
    gameplaySignals->SpawnDeadUnitCurrency.Dispatch(drop);
    ASSERT_NE(dropped, nullptr);
    Run(1.7f);

    WalkUntil(6.5f);
    EXPECT_TRUE(touched.empty());
    WalkUntil(8.0f);  // inside the magnet's 2.5 only
    ASSERT_FALSE(touched.empty());
    EXPECT_EQ(touched.back(), static_cast<IInteractable*>(dropped));
    const std::size_t byMagnet = touched.size();
    WalkUntil(9.9f);  // onto the tag itself
    EXPECT_GT(touched.size(), byMagnet);

    // What the pickup handler does: the tag leaves the ground and its unit joins the wallet.
    dropped->DisableCollision();
    const TransformVo where(*dropped->transform(), true);
    playerModel->PlayerCurrency()->AddCurrency(CurrencyType::DOG_TAG_GREY, 1, where, CurrencySource::GROUND);
    gameplaySignals->RemoveCurrency.Dispatch(Ref<StackableCurrency>(dropped));
    gameplaySignals->RemoveCurrency.Dispatch(Ref<StackableCurrency>(dropped));
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(counting->Returned(), 1);
    EXPECT_EQ(counting->Out(), 1);

    auto* column = stack->GetComponentInChildren<PlayerCurrencyAligner>();
    const auto carried = column->GetAll();
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_NE(carried[0], dropped);
    test::ExpectNear(carried[0]->transform()->position(), where.position);
    Run(0.3f);
    test::ExpectNear(carried[0]->transform()->localPosition(), {0, 0.2f, 0}, 1e-4f);
    EXPECT_EQ(carried[0]->transform()->parent(), column->transform());

    // The pool's queue holds the ground tag once: every idle tag can still be handed out.
    std::vector<GameObject*> all;
    for (int i = 0; i < CurrencyRigs::kDogTagPoolCount - 1; ++i) {
        all.push_back(pool.Get("DogTag"));
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(pool.idleCount("DogTag"), 0u);
}

using StackableCurrencyTest = CurrencyTest;

TEST_F(StackableCurrencyTest, APooledTagOwnsItsColliderShowsOnlyItsTypeAndComesBackClean) {
    auto* grey = pool.Get("DogTag")->GetComponent<StackableCurrency>();
    auto* ammo = pool.Get("DogTag")->GetComponent<StackableCurrency>();
    EXPECT_EQ(grey->boxCollider->gameObject(), grey->gameObject());
    EXPECT_EQ(grey->interactableType(), InteractableType::DOG_TAG);
    ammo->currencyType = CurrencyType::AMMO;
    ammo->UpdateVisuals();
    const Transform* looks = ammo->transform();
    ASSERT_EQ(looks->childCount(), 3);
    EXPECT_FALSE(looks->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(looks->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(looks->GetChild(2)->gameObject()->activeSelf());

    ammo->EnableCollision();
    EXPECT_FALSE(grey->collisionEnabled());
    TransformTweens::Scale(ammo->transform(), Vector3::zero(), 1.0f);
    Run(0.5f);
    pool.Return(ammo->gameObject());
    EXPECT_FALSE(ammo->collisionEnabled());
    // Handed out again: full size, no tween left from its last life.
    std::vector<StackableCurrency*> all;
    for (int i = 0; i < CurrencyRigs::kDogTagPoolCount - 1; ++i) {
        all.push_back(pool.Get("DogTag")->GetComponent<StackableCurrency>());
    }
    ASSERT_EQ(all.back(), ammo);
    Run(0.6f);
    test::ExpectNear(ammo->transform()->localScale(), Vector3::one());
}

}  // namespace
}  // namespace sv
