#include <gtest/gtest.h>

#include <memory>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutopilotScript.h"
#include "game/core/app/RunningGame.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/GroundedDogTagsVo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/gameplay/LevelHarness.h"

namespace sv::test {
namespace {

class AutopilotTagsTest : public LevelHarness {
protected:
    // Plays the script a frame at a time until it ends or `frames` have run.
    std::unique_ptr<Autopilot> Play(const std::string& script, int frames) {
        auto pilot = std::make_unique<Autopilot>(ParseAutopilotScript(script), nullptr);
        for (int i = 0; i < frames && !pilot->finished(); ++i) {
            pilot->BeforeFrame();
            Step();
        }
        return pilot;
    }
    static std::size_t TagsOnTheGround() {
        std::size_t count = 0;
        for (const auto& tag : RunningGame::FromLevel<IRuntimeLevelDataModel>()->groundedDogTags()->groundedCurrencyArray()) {
            count += tag && tag->activeInHierarchy() ? 1 : 0;
        }
        return count;
    }
};

// Grey tags a soldier already full of grey tags cannot carry stay where they lie, and a walk
// to the tags ends without them; with room again he picks them up.
TEST_F(AutopilotTagsTest, TagsTheSoldierHasNoRoomForAreLeftWhereTheyLie) {
    ASSERT_TRUE(StartLevel());
    CurrencyVo& wallet = *RunningGame::FromLevel<IPlayerModel>()->PlayerCurrency();
    ASSERT_TRUE(wallet.hasCapacity);
    wallet.SetCurrency(CurrencyType::DOG_TAG_GREY, wallet.maxItemCapacity);
    const auto player = RunningGame::FromLevel<IRuntimeUnitModel>()->GetPlayer();
    const Vector3 soldier = player->gameObjectRef->transform()->position();
    for (const float dx : {4.0f, 5.0f, 6.0f}) {
        UnitCurrencySpawnArgs tag;
        tag.spawnPoint = soldier + Vector3(dx, 0.0f, 0.0f);
        tag.poolKey = PoolKey::DogTag;
        RunningGame::FromLevel<GameplaySignals>()->SpawnUnitCurrency.Dispatch(tag);
    }
    Step(30);
    ASSERT_EQ(TagsOnTheGround(), 3u);

    const auto full = Play("walk tags until no-tags limit 5\n", 600);
    EXPECT_FALSE(full->failure().has_value()) << *full->failure();
    EXPECT_EQ(TagsOnTheGround(), 3u);

    wallet.SetCurrency(CurrencyType::DOG_TAG_GREY, 0);
    const auto room = Play("walk tags until no-tags limit 20\n", 1500);
    EXPECT_FALSE(room->failure().has_value()) << *room->failure();
    EXPECT_EQ(TagsOnTheGround(), 0u);
}

}  // namespace
}  // namespace sv::test
