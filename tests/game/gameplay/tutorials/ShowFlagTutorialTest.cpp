/*
 * Starts the first level, sends the flag's signal once the enemies count as dead, and moves the
 * soldier across the distance at which the pointing stops. The flag is looked up among the level's
 * units, and its transform is both the target the indicator must show and the origin the soldier
 * is placed from.
 */
#include <gtest/gtest.h>

#include "game/data/models/IGameModel.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/gameplay/tutorials/ShowFlagTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

using Cmd = ShowFlagTutorialCommand;

class ShowFlagTutorialTest : public TutorialLevel {
protected:
    Transform* Flag() const {
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->unitType == UnitType::STATIC && unit->gameObjectRef &&
                unit->gameObjectRef->GetComponent<FlagPole>() != nullptr) {
                return unit->gameObjectRef->transform();
            }
        }
        ADD_FAILURE() << "the level has no flag";
        return nullptr;
    }
    // The soldier set down `distance` from the flag, on the headquarters' side.
    void PutSoldierFromFlag(float distance) {
        const Vector3 flag = Flag()->position();
        Vector3 away = SoldierPosition() - flag;
        // Dropping the height makes `distance` purely horizontal. The last term below puts the
        // height back: flag.y + 0 + (soldier.y - flag.y) leaves him at the height he had.
        away.y = 0.0f;
        Soldier().transform()->SetPosition(flag + away.normalized() * distance +
                                           Vector3(0.0f, SoldierPosition().y - flag.y, 0.0f));
        Step(2);
    }
};

// Pointing until the soldier is within 6 of the flag, well before he could capture it.
TEST_F(ShowFlagTutorialTest, ItEndsWithinSixOfTheFlagBeforeTheCapture) {
    ASSERT_TRUE(StartAt(0, {{TutorialType::SHOW_FIRST_TENT, 0}}));
    CountEveryEnemyDead();
    Get<TutorialSignals>()->ShowCaptureFlagTutorial.Dispatch();
    Step();
    ASSERT_EQ(IndicatorMessage(), "Capture Enemy Flag");
    EXPECT_EQ(Indicator()->to.get(), Flag());
    EXPECT_FALSE(Tutorials().IsTutorialsActive()) << "it takes no turn";

    // With a threshold of 6 the two placements are 6.3, still pointing, and 5.7, done.
    PutSoldierFromFlag(Cmd::kReachedDistance + 0.3f);
    EXPECT_EQ(IndicatorMessage(), "Capture Enemy Flag");
    EXPECT_FALSE(Completed(TutorialType::SHOW_FLAG, 0));
    PutSoldierFromFlag(Cmd::kReachedDistance - 0.3f);
    EXPECT_FALSE(Indicator().has_value());
    EXPECT_TRUE(Completed(TutorialType::SHOW_FLAG, 0));
    EXPECT_NE(Get<IGameModel>()->Status()->Value(), GameStatus::Blocked) << "not captured";
}

}  // namespace
}  // namespace sv::test
