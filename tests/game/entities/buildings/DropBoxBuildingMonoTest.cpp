/*
 * Takes a supply crate through its life: waiting under an open parachute, falling, landing,
 * showing the pad that opens it, and opening its panels. The building reads two flags from its
 * record, dropped and opened, and on Bind puts the crate straight into the matching state. Live
 * play goes through the drop and open calls, whose steps are timed partly in real time and partly
 * in game time. Sounds are checked through a recorder, and returning the crate to the pool must
 * undo everything.
 */
#include <memory>
#include <string>

#include "game/data/config/ConfigAssets.h"
#include "game/entities/animation/PlayerPresentTriggers.h"
#include "game/entities/buildings/DropBox.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioClipManifest.h"
#include "platform/engine/audio/AudioPlayRecorder.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class DropBoxBuildingMonoTest : public StrikeBuildingTest {
protected:
    void SetUp() override {
        // The base set-up comes first. The recorder is emptied last, so each test counts its own
        // sounds only.
        StrikeBuildingTest::SetUp();
        RegisterAudioClipManifest();
        RegisterConfigAssets();
        AudioPlayRecorder::Clear();
    }
    DropBoxBuildingMono& Crate() {
        DropBoxBuildingMono* crate = Take<DropBoxBuildingMono>(PoolKey::Building_DropBox_1);
        EXPECT_NE(crate, nullptr);
        // The helpers below read this pointer, so Crate() has to be called before them. Taking
        // another crate redirects them to that one.
        box = crate->dropBoxAnimation.get();
        return *crate;
    }
    std::shared_ptr<DropBoxBuildingVo> Vo(bool dropped, bool opened) {
        auto vo = std::make_shared<DropBoxBuildingVo>();
        vo->id = "crate";
        vo->hasDropped = dropped;
        vo->hasOpened = opened;
        return vo;
    }
    // The weight is 100 while the parachute is open and 0 once it is folded.
    float Parachute() const { return box->parachute->GetBlendShapeWeight(0); }
    bool InteractionShown() const { return box->interactableRoot->gameObject()->activeSelf(); }
    // Matches part of the clip name and counts each recorded start, so a sound played twice is
    // noticed.
    static int Plays(const std::string& fragment) {
        int n = 0;
        for (const auto& e : AudioPlayRecorder::events()) {
            n += e.clip.find(fragment) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Looks a panel up by its object's name and returns null when no panel has it.
    Rigidbody* Panel(const char* name) const {
        for (const auto& panel : box->createPieces) {
            if (panel->gameObject()->name() == name) {
                return panel.get();
            }
        }
        return nullptr;
    }

    DropBox* box = nullptr;
};

TEST_F(DropBoxBuildingMonoTest, ARestoredCrateComesBackAsSavedWithoutItsFall) {
    {
        DropBoxBuildingMono& crate = Crate();
        // An opened crate is complete as soon as it is bound: no pad, the front panel already
        // turned by 90 degrees and both animations marked as finished. The opening sound is still
        // played once.
        Bind(crate, Vo(true, true));
        EXPECT_FALSE(crate.buttonRoot->activeSelf());
        EXPECT_TRUE(crate.dispenserInteractable->activeSelf());
        EXPECT_TRUE(box->hasCompletedOpen);
        EXPECT_TRUE(box->hasCompletedDropAnimation);
        EXPECT_FLOAT_EQ(Parachute(), 0.0f);
        EXPECT_TRUE(InteractionShown());
        test::ExpectNear(Panel("Front")->transform()->localRotation(), Quaternion::Euler(90, 0, 0));
        EXPECT_EQ(Plays("drop_box_open"), 1);
        EXPECT_EQ(crate.baseBaseCurrencyStacker->currencyVo().get(), &crate.dropBoxBuildingVo()->currencyVo);
        pool.Return(crate.gameObject());
    }
    {
        DropBoxBuildingMono& crate = Crate();
        // Dropped but not opened: the pad is offered at once, without the wait that follows a live
        // drop, and the body is kinematic so that it does not fall again.
        Bind(crate, Vo(true, false));
        EXPECT_TRUE(crate.buttonRoot->activeSelf());
        EXPECT_FLOAT_EQ(Parachute(), 0.0f);
        EXPECT_TRUE(box->rootBody->isKinematic());
        pool.Return(crate.gameObject());
    }
    {
        DropBoxBuildingMono& crate = Crate();
        // A crate still to be dropped waits with its parachute open, its panels closed and its
        // body held. Since earlier blocks returned their crates to the pool, this also shows that
        // no opened panel is carried over.
        Bind(crate, Vo(false, false));
        EXPECT_FALSE(crate.buttonRoot->activeSelf());
        EXPECT_FLOAT_EQ(Parachute(), 100.0f);
        EXPECT_FALSE(InteractionShown());
        EXPECT_TRUE(box->rootBody->isKinematic());
        test::ExpectNear(Panel("Front")->transform()->localRotation(), Quaternion::identity());
    }
}

TEST_F(DropBoxBuildingMonoTest, OpeningInNoTimeSetsEveryPanelAtOnce) {
    DropBoxBuildingMono& crate = Crate();
    Bind(crate, Vo(false, false));
    // A duration of 0 must give the final pose within the call, as no frame is stepped before the
    // panels are read.
    box->OpenCreateAnim(0.0f);
    // Each side turns outwards by 90 degrees about its own axis, while the floor panel, Down,
    // keeps its rotation.
    const struct {
        const char* panel;
        Vector3 euler;
    } ends[] = {{"Back", {-90, 0, 0}}, {"Top", {-90, 0, 0}}, {"Front", {90, 0, 0}},
                {"Left", {0, 0, -90}}, {"Right", {0, 0, 90}}, {"Down", {0, 0, 0}}};
    for (const auto& end : ends) {
        test::ExpectNear(Panel(end.panel)->transform()->localRotation(), Quaternion::Euler(end.euler));
    }
    EXPECT_FALSE(box->redExtra->gameObject()->activeSelf());
    // The next drop puts the panels back.
    box->DropAnimation();
    test::ExpectNear(Panel("Left")->transform()->localRotation(), Quaternion::identity());
}

TEST_F(DropBoxBuildingMonoTest, ADroppedCrateFoldsItsParachuteAndShowsItsPadOnTime) {
    DropBoxBuildingMono& crate = Crate();
    const auto vo = Vo(false, false);
    Bind(crate, vo);
    crate.PlayDropAnimation();
    EXPECT_TRUE(vo->hasDropped);
    // Only the drop lets physics move the body; until then it was kinematic.
    EXPECT_FALSE(box->rootBody->isKinematic());
    EXPECT_FLOAT_EQ(Parachute(), 100.0f);
    // The pad waits 4 s of real time, also with the game slowed down.
    Time::SetTimeScale(0.5f);
    // At half speed, 3.9 s of real time are 1.95 s of game time. A wait measured in game time
    // would end only after 8 s here, so the pad appearing at 4.05 s shows which clock it follows.
    Run(3.9f);  // frames of real time
    EXPECT_FALSE(crate.buttonRoot->activeSelf());
    Run(0.15f);  // 2.025 s of game time
    EXPECT_TRUE(crate.buttonRoot->activeSelf());
    Time::SetTimeScale(1.0f);
    // The fold starts at 3 s of game time and ends at 4 s with the landing sound.
    Run(1.0f);  // 3.025 s of game time
    EXPECT_GT(Parachute(), 90.0f);
    EXPECT_FALSE(box->hasCompletedDropAnimation);
    // At 3.525 s of game time the fold is about half done, so the weight lies between its ends and
    // the landing sound has not been played.
    Run(0.5f);
    EXPECT_GT(Parachute(), 0.0f);
    EXPECT_LT(Parachute(), 90.0f);
    EXPECT_EQ(Plays("drop_box_down"), 0);
    // Reaches 4.075 s, just past the end of the fold.
    Run(0.55f);
    EXPECT_FLOAT_EQ(Parachute(), 0.0f);
    EXPECT_TRUE(box->hasCompletedDropAnimation);
    EXPECT_TRUE(InteractionShown());
    EXPECT_EQ(Plays("drop_box_down"), 1);
    // Nothing holds the falling body up but the ground plane, where it is put after each frame.
    Transform* falling = box->rootBody->transform();
    falling->SetPosition({1.0f, -2.0f, 1.0f});
    Engine::Step(0.02f);
    EXPECT_FLOAT_EQ(falling->position().y, 0.0f);
}

TEST_F(DropBoxBuildingMonoTest, AFreeCrateOpensWithoutItsPad) {
    DropBoxBuildingMono& crate = Crate();
    const auto vo = Vo(false, false);
    Bind(crate, vo);
    // Called before the drop: the dispenser is usable at once, and the drop must not bring up the
    // pad later.
    crate.DisableRewarded();
    EXPECT_TRUE(crate.dispenserInteractable->activeSelf());
    crate.PlayDropAnimation();
    // Longer than the 4 s after which the pad would otherwise appear.
    Run(4.2f);
    EXPECT_FALSE(crate.buttonRoot->activeSelf());
    crate.PlayOpenAnimation();
    EXPECT_TRUE(vo->hasOpened);
    Run(0.6f);
    test::ExpectNear(Panel("Right")->transform()->localRotation(), Quaternion::Euler(0, 0, 90), 0.5f);
    // Back in the pool the crate forgets how it was dropped.
    pool.Return(crate.gameObject());
    EXPECT_FALSE(crate.isRewardedDisabled());
    // Returning the crate also clears both flags in the bound record, so whoever needs them must
    // read them before the return.
    EXPECT_FALSE(vo->hasDropped);
    EXPECT_FALSE(vo->hasOpened);
}

TEST_F(DropBoxBuildingMonoTest, ThePadTellsWhetherThePlayerStandsOnItAndShowsTheTicketLook) {
    DropBoxBuildingMono& crate = Crate();
    Bind(crate, Vo(true, false));
    // The ticket look and the advert look exclude each other: showing one hides the other.
    crate.SetRvTicketVisualsEnabled(true);
    EXPECT_TRUE(crate.rvTicketVisuals->activeSelf());
    EXPECT_FALSE(crate.rvAdVisuals->activeSelf());
    auto* pad = crate.buttonRoot->GetComponent<OnPlayerPresentTrigger>();
    ASSERT_NE(pad, nullptr);
    // The events are raised directly, so the test needs neither a player object nor a physics
    // step.
    pad->onPlayerEnter.Invoke();
    EXPECT_TRUE(crate.isPlayerPressingButton);
    pad->onPlayerExit.Invoke();
    EXPECT_FALSE(crate.isPlayerPressingButton);
    // Buildings take no damage: the call is only logged.
    LogCapture log;
    crate.TakeDamage(10);
    crate.Heal(10);
    EXPECT_EQ(log->Lines(LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace sv
