/*
 * Drives a unit's animation component by role and checks two results apart: the role the unit
 * believes it is in, and the clip its player really runs. A soldier is assembled while inactive,
 * so that activating it runs set-up with player and clips in place. From then on every play
 * request is judged against the current role, which starts as moving. Replacing a clip and coming
 * back from the pool go through the same state.
 */
#include "game/entities/animation/UnitAnimation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// Looping keeps a started clip playing however many frames a test steps, so IsPlaying does not
// turn false merely because the clip ran out.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = WrapMode::Loop;
    return clip;
}

class UnitAnimationTest : public BattlefieldTest {
protected:
    // A soldier model with every role but the boss's melee; the player holds a stale clip
    // that set-up must clear.
    UnitAnimation* Soldier() {
        GameObject* go = GameObject::Create("soldier");
        // The object stays inactive until its player and clips are assigned. Set-up runs on
        // activation, so switching it on earlier would map an empty clip list.
        go->SetActive(false);
        auto* player = go->AddComponent<Animation>();
        player->playAutomatically = false;
        player->AddClip(Clip("stale"), "stale");
        auto* anim = go->AddComponent<UnitAnimation>();
        anim->animation = player;
        const std::pair<ClipType, const char*> roles[] = {
            {ClipType::MOVE, "move"},       {ClipType::AIM, "aim"},
            {ClipType::FIRE, "fire"},       {ClipType::DIE, "die"},
            {ClipType::IDLE, "idle"},       {ClipType::INJURED, "injured"},
            {ClipType::AIM_MOVE, "aim_move"}, {ClipType::PUSH_BACK, "push_back"}};
        for (const auto& [type, name] : roles) {
            anim->clips.push_back({type, Clip(name)});
        }
        go->SetActive(true);
        return anim;
    }

    // Returns the first playing clip in the player's list order, or an empty string when none
    // plays. Two clips playing at once would show up as the earlier one only.
    static std::string Playing(const UnitAnimation& anim) {
        for (const std::string& name : anim.animation->GetClipNames()) {
            if (anim.animation->IsPlaying(name)) {
                return name;
            }
        }
        return "";
    }
};

TEST_F(UnitAnimationTest, SetUpMapsEveryRoleAndDropsStaleClips) {
    UnitAnimation* anim = Soldier();
    EXPECT_TRUE(anim->hasSetup());
    // Eight roles were given a clip. A ninth entry would mean that the stale clip survived set-up.
    EXPECT_EQ(anim->animation->GetClipCount(), 8);
    EXPECT_EQ(anim->animation->GetClip("stale"), nullptr);
    EXPECT_EQ(anim->ClipName(ClipType::AIM_MOVE), "aim_move");
    // A role without a clip maps to an empty name.
    EXPECT_EQ(anim->ClipName(ClipType::BOSS_MELEE), "");
}

TEST_F(UnitAnimationTest, PlaysByRoleAsTheRulesSay) {
    // Role and clip are expected separately because they can differ: asking for the boss's melee
    // changes the role to BOSS_MELEE, yet the idle clip goes on since there is nothing to play
    // instead.
    struct Case {
        const char* name;
        std::function<void(UnitAnimation&)> steps;
        ClipType current;
        const char* playing;
    };
    // Several cases play idle first because the starting role is already MOVE. A PlayMove on a
    // fresh unit is taken as a repeat and starts no clip, which is why the first case expects an
    // empty name.
    const std::vector<Case> cases = {
        {"fresh unit counts as moving", [](UnitAnimation& a) { a.PlayMove(); }, ClipType::MOVE, ""},
        {"idle then move", [](UnitAnimation& a) { a.PlayIdle(); a.PlayMove(); }, ClipType::MOVE,
         "move"},
        {"aim while firing keeps fire", [](UnitAnimation& a) { a.PlayFire(false); a.PlayAim(); },
         ClipType::FIRE, "fire"},
        {"aim after idle", [](UnitAnimation& a) { a.PlayIdle(); a.PlayAim(); }, ClipType::AIM,
         "aim"},
        {"toggle on while aiming moves",
         [](UnitAnimation& a) { a.PlayAim(); a.ToggleMove(true); }, ClipType::MOVE, "move"},
        {"toggle off while aiming keeps aim",
         [](UnitAnimation& a) { a.PlayAim(); a.ToggleMove(false); }, ClipType::AIM, "aim"},
        {"toggle off while moving idles",
         [](UnitAnimation& a) { a.PlayIdle(); a.PlayMove(); a.ToggleMove(false); },
         ClipType::IDLE, "idle"},
        {"toggle on while moving does nothing",
         [](UnitAnimation& a) { a.PlayIdle(); a.PlayMove(); a.ToggleMove(true); },
         ClipType::MOVE, "move"},
        {"role without a clip plays nothing",
         [](UnitAnimation& a) { a.PlayIdle(); a.PlayBossMelee(); }, ClipType::BOSS_MELEE, "idle"},
        {"dead", [](UnitAnimation& a) { a.PlayDead(); }, ClipType::DIE, "die"},
        {"pushed back", [](UnitAnimation& a) { a.PlayPushBack(); }, ClipType::PUSH_BACK,
         "push_back"},
        {"re-enabled from the pool counts as moving",
         [](UnitAnimation& a) {
             // Idle moves the role away from MOVE, so the case can show that switching the object
             // off and on sets it back. The PlayMove that follows then counts as a repeat, and
             // nothing plays.
             a.PlayIdle();
             a.gameObject()->SetActive(false);
             a.gameObject()->SetActive(true);
             a.PlayMove();
         },
         ClipType::MOVE, ""},
        {"replacing the current role plays the new clip",
         [](UnitAnimation& a) { a.PlayAim(); a.ReplaceClip(ClipType::AIM, Clip("aim_rifle")); },
         ClipType::AIM, "aim_rifle"},
        {"replacing another role leaves the current one",
         [](UnitAnimation& a) { a.PlayAim(); a.ReplaceClip(ClipType::FIRE, Clip("fire_rifle")); },
         ClipType::AIM, "aim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own soldier, because the outcome depends on the role left by earlier
        // calls.
        UnitAnimation* anim = Soldier();
        c.steps(*anim);
        EXPECT_EQ(anim->currentPlaying(), c.current);
        EXPECT_EQ(Playing(*anim), c.playing);
        Object::DestroyImmediate(anim->gameObject());
    }
}

TEST_F(UnitAnimationTest, FireRestartsFromTheBeginning) {
    UnitAnimation* anim = Soldier();
    anim->PlayFire(false);
    Engine::StepFrames(18);
    // The clip must have advanced first, or the zero expected after the second PlayFire would
    // prove nothing.
    ASSERT_GT(anim->animation->GetTime("fire"), 0.2f);
    anim->PlayFire(false);
    // Firing again while already in the fire role is not skipped as a repeat: the time goes back
    // to 0 at once, with no frame stepped.
    EXPECT_EQ(anim->animation->GetTime("fire"), 0.0f);
    EXPECT_TRUE(anim->animation->IsPlaying("fire"));
}

TEST_F(UnitAnimationTest, ReplacedClipTakesThePlaceOfTheOld) {
    UnitAnimation* anim = Soldier();
    anim->ReplaceClip(ClipType::FIRE, Clip("fire_smg"));
    // The old clip leaves the player under its own name, and the role now resolves to the new
    // name. Code that kept the string "fire" would find no clip.
    EXPECT_EQ(anim->animation->GetClip("fire"), nullptr);
    EXPECT_NE(anim->animation->GetClip("fire_smg"), nullptr);
    anim->PlayFire(true);
    EXPECT_TRUE(anim->animation->IsPlaying("fire_smg"));
}

TEST_F(UnitAnimationTest, IdleWaitsForSetUp) {
    GameObject* go = GameObject::Create("unborn");
    // The object is never activated, so set-up has not run. PlayIdle must then leave the role at
    // its starting value, MOVE, and do without a player or clips.
    go->SetActive(false);
    auto* anim = go->AddComponent<UnitAnimation>();
    anim->PlayIdle();
    EXPECT_EQ(anim->currentPlaying(), ClipType::MOVE);
}

}  // namespace
}  // namespace sv
