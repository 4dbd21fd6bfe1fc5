/*
 * Raises game signals at a sound manager and checks which clips reach the audio recorder, with
 * what volume, pitch, spatial blend and position. The fixture binds real signal objects and the
 * shipped sound list into an injection binder, then builds a view and, when a test asks for one, a
 * level or lobby mediator on the view's object. A dispatched signal goes through the mediator to
 * the view, whose audio sources leave events in AudioPlayRecorder. That recorder and
 * SoundEvents::ButtonClick are reached statically, not through the binder, so tests clear the
 * recorder before counting and remove their mediator at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/RD_GameStatus.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/SoundModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/signals/PlayerCurrencyChangeArgs.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/entities/managers/SoundEvents.h"
#include "game/entities/managers/SoundManagerMediator.h"
#include "game/entities/managers/SoundManagerMediatorLobby.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/templates/DataPack.h"
#include "platform/engine/Debug.h"
#include "platform/engine/audio/AudioClipAsset.h"
#include "platform/engine/audio/AudioPlayRecorder.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/ioc/InjectionBinder.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

// A game model reduced to its status. Status() points at the public member, so a test that sets or
// blocks `status` changes the very object the mediator gets through IGameModel. The pool helper is
// an empty Ref, and Clear leaves the status as it was.
class StatusModel : public IGameModel {
public:
    RD_GameStatus status;

    Ref<RD_GameStatus> Status() override { return Ref<RD_GameStatus>(&status); }
    Ref<RD_PoolHelper> PoolHelper() override { return {}; }
    void Clear() override {}
};

// The shipped sound list behind a level's sound manager, wired as the level context wires it.
class SoundManagerViewTest : public BattlefieldTest {
protected:
    // The base SetUp comes first because it resets the engine. The bindings must all be in place
    // before a Make... method runs, since that is when the mediator is injected.
    void SetUp() override {
        BattlefieldTest::SetUp();
        // A fatal failure here leaves SetUp early; GoogleTest then skips the test body but still
        // calls TearDown, which copes because both mediator pointers are still null.
        ASSERT_TRUE(RegisterDataPack().empty());
        binder.Bind<ISoundModel>().To<SoundModel>().ToSingleton();
        // The explicit cast binds the model under its interface, while the fixture keeps the
        // concrete type to reach `status`.
        binder.Bind<IGameModel>().ToValue(std::shared_ptr<IGameModel>(gameModel));
        binder.Bind<ProjectileSignals>().ToValue(projectileSignals);
        binder.Bind<GameplaySignals>().ToValue(gameplaySignals);
        binder.Bind<ModelSignals>().ToValue(modelSignals);
        binder.Bind<MountSignals>().ToValue(mountSignals);
        AudioPlayRecorder::Clear();
    }
    // Mediators are removed before the base class resets the engine, while the objects they sit on
    // still exist. A test that has called OnRemove itself sets its pointer to null, so removal
    // does not run twice.
    void TearDown() override {
        if (mediator != nullptr) {
            mediator->OnRemove();
        }
        if (lobby != nullptr) {
            lobby->OnRemove();
        }
        BattlefieldTest::TearDown();
    }

    // Builds a view without a mediator. The object stays inactive until automatic registration is
    // turned off, so activation already finds the flag set. The view is bound by raw pointer
    // afterwards, which lets a mediator created later receive it by injection.
    SoundManagerView* MakeView() {
        GameObject* go = GameObject::Create("SoundManager");
        go->SetActive(false);
        view = go->AddComponent<SoundManagerView>();
        view->SetAutoRegisterWithContext(false);
        go->SetActive(true);
        binder.Bind<SoundManagerView*>().ToValue(view);
        return view;
    }
    // The order matters: the view must be bound before injection, and injection must be done
    // before OnRegister, which starts the mediator's work. TearDown pairs this with OnRemove.
    void MakeLevelManager() {
        MakeView();
        mediator = view->gameObject()->AddComponent<SoundManagerMediator>();
        binder.Inject(*mediator);
        mediator->OnRegister();
    }
    // Same steps as for the level, but the mediator goes into `lobby`, so TearDown can tell which
    // of the two needs removing.
    void MakeLobbyManager() {
        MakeView();
        lobby = view->gameObject()->AddComponent<SoundManagerMediatorLobby>();
        binder.Inject(*lobby);
        lobby->OnRegister();
    }

    // A reference to the recorder's live list, not a snapshot: a later Clear or play changes what
    // it shows. PlayedBy returns a copy for that reason, so two results can be compared.
    static const std::vector<AudioPlayEvent>& Played() { return AudioPlayRecorder::events(); }
    // The one sound the step played; fails when it played none or several.
    static AudioPlayEvent PlayedBy(const std::function<void()>& step) {
        // Drops sounds from earlier steps, so the count below covers this step alone.
        AudioPlayRecorder::Clear();
        step();
        EXPECT_EQ(Played().size(), 1u);
        // The size check above does not stop the function. With no sound a default event is
        // returned, as back() on an empty vector is undefined; with several, the last one is
        // returned.
        return Played().empty() ? AudioPlayEvent{} : Played().back();
    }
    // Sets only the spend flag and leaves the other arguments at their defaults. `signals` is a
    // parameter because a static method cannot reach the fixture's member.
    static void ChangeTags(const std::shared_ptr<ModelSignals>& signals, bool spend) {
        PlayerCurrencyChangeArgs change;
        change.isSpend = spend;
        signals->OnPlayerCurrencyChanged.Dispatch(change);
    }

    InjectionBinder binder;
    std::shared_ptr<StatusModel> gameModel = std::make_shared<StatusModel>();
    std::shared_ptr<ProjectileSignals> projectileSignals = std::make_shared<ProjectileSignals>();
    std::shared_ptr<GameplaySignals> gameplaySignals = std::make_shared<GameplaySignals>();
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<MountSignals> mountSignals = std::make_shared<MountSignals>();
    // Non-owning pointers to components that belong to the game object. Null means not created
    // yet, or already removed by the test.
    SoundManagerView* view = nullptr;
    SoundManagerMediator* mediator = nullptr;
    SoundManagerMediatorLobby* lobby = nullptr;
};

TEST_F(SoundManagerViewTest, TheSixtyFifthSoundTakesOverTheFirstSource) {
    MakeLevelManager();
    ASSERT_EQ(view->audioSources().size(), 64u);
    // The engine is never stepped between plays, so no clip can run out and free its source. The
    // 64 calls therefore occupy indices 0 to 63.
    for (int i = 0; i < 64; ++i) {
        view->PlayClipSpatial(SoundType::CHARGE, 1.0f, 1.0f);
    }
    for (const auto& source : view->audioSources()) {
        EXPECT_TRUE(source->isPlaying());
    }
    // With no source idle, the 65th sound has to displace one. Index 0 holds the oldest, so its
    // clip, time and position must all be those of the explosion, while index 1 keeps its charge
    // clip.
    view->PlayClipAt({1.0f, 2.0f, 3.0f}, SoundType::TANK_EXPLOSION, 1.0f, 1.0f);
    const AudioSource& first = *view->audioSources()[0];
    EXPECT_EQ(first.clip()->name, "tank_explosion");
    EXPECT_EQ(first.time(), 0.0f);
    EXPECT_EQ(first.spatialBlend, 1.0f);
    EXPECT_EQ(first.transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(view->audioSources()[1]->clip()->name, "charge");
}

TEST_F(SoundManagerViewTest, ASoundMissingFromTheListPlaysNothingAndIsLoggedOnce) {
    MakeView();
    // An empty list makes every type a missing one. No mediator is made here, so the test calls
    // Init itself.
    view->Init({});
    // The capture has to exist before the first play, or the message would be missed. Both play
    // methods ask for TAP, yet together they may log it only once.
    LogCapture log;
    view->PlayClipSpatial(SoundType::TAP, 1.0f, 1.0f);
    view->PlayClipAt({}, SoundType::TAP, 1.0f, 1.0f);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(log->Count("no clip for TAP"), 1u);
}

TEST_F(SoundManagerViewTest, TheShippedListHasEverySoundOfTheTables) {
    const std::vector<SoundType> table = {SoundType::MAUSER_FIRE,
                                          SoundType::TANK_FIRE,
                                          SoundType::TANK_EXPLOSION,
                                          SoundType::AK_FIRE,
                                          SoundType::MORTAR_FIRE,
                                          SoundType::MORTAR_EXPLOSION,
                                          SoundType::BOMB_FIRE,
                                          SoundType::BOMB_EXPLOSION,
                                          SoundType::FLAMETHROWER_FIRE,
                                          SoundType::BAZOOKA_FIRE,
                                          SoundType::BAZOOKA_EXPLOSION,
                                          SoundType::SHOTGUN_FIRE,
                                          SoundType::TANK_PLASMA_FIRE,
                                          SoundType::PLASMA_EXPLOSION,
                                          SoundType::TANK_TESLA_FIRE,
                                          SoundType::TESLA_EXPLOSION,
                                          SoundType::TAG_COLLECT,
                                          SoundType::TAG_SPEND,
                                          SoundType::RANK_UP,
                                          SoundType::BUILDING_UPGRADED,
                                          SoundType::NUKE_ALARM,
                                          SoundType::NUKE_EXPLODE,
                                          SoundType::CHARGE,
                                          SoundType::NEW_SOLDIER_SPAWNED,
                                          SoundType::CHARGE_AREA_ENTER,
                                          SoundType::PLAYER_DEAD,
                                          SoundType::PLAYER_RESPAWN,
                                          SoundType::SOLDIER_EQUIP_WEAPON,
                                          SoundType::MAX_CAPACITY,
                                          SoundType::NUKE_BUTTON_CLICK,
                                          SoundType::TAP};
    // Needs neither view nor mediator: the binder creates the sound model directly. It is bound as
    // a singleton, so the list reference stays good after the temporary pointer is gone.
    const auto& sounds = binder.GetInstance<ISoundModel>()->GetSoundList();
    for (const SoundType type : table) {
        const auto found = sounds.find(type);
        // Fatal, because the next line dereferences the entry. It covers both an absent key and a
        // key with a null value, and the message names the type.
        ASSERT_TRUE(found != sounds.end() && found->second) << Enum<SoundType>::ToString(type);
        EXPECT_GT(found->second->clip->length, 0.0f) << Enum<SoundType>::ToString(type);
    }
    // Two lengths are pinned exactly, beyond the check above that every clip is longer than zero.
    EXPECT_FLOAT_EQ(sounds.at(SoundType::MAUSER_FIRE)->clip->length, 0.4f);
    EXPECT_FLOAT_EQ(sounds.at(SoundType::TANK_EXPLOSION)->clip->length, 1.6f);
}

class SoundManagerMediatorTest : public SoundManagerViewTest {};

TEST_F(SoundManagerMediatorTest, ARifleShotSoundsAtTheMuzzleAtARandomPitchAndIsSilentOnArrival) {
    MakeLevelManager();
    const Vector3 muzzle{3.0f, 1.2f, -4.0f};
    // The pitch varies from shot to shot, so one shot would say little about its range. Clip,
    // volume and position must stay the same in all thirty.
    for (int i = 0; i < 30; ++i) {
        const AudioPlayEvent shot = PlayedBy([&] {
            projectileSignals->OnProjectileSpawned.Dispatch(std::make_shared<Vector3>(muzzle),
                                                            WeaponType::MAUSER_RIFLE);
        });
        EXPECT_EQ(shot.clip, "mauser_fire");
        EXPECT_GE(shot.pitch, 0.7f);
        EXPECT_LE(shot.pitch, 1.5f);
        EXPECT_FLOAT_EQ(shot.volume, 0.35f);
        EXPECT_EQ(shot.spatialBlend, 1.0f);
        EXPECT_EQ(shot.position, muzzle);
    }
    // The last shot is still in the recorder and would otherwise count as a sound of the hit.
    AudioPlayRecorder::Clear();
    projectileSignals->OnProjectileHit.Dispatch(std::make_shared<Vector3>(muzzle),
                                                WeaponType::MAUSER_RIFLE);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerMediatorTest, EachWeaponSoundsAsItsRowSays) {
    // The clips of the shipped sound list; "" is silence.
    struct Row {
        WeaponType weapon;
        std::string fired;
        float volume;
        std::string landed;
    };
    // The volume column applies to firing only and is not read when `fired` is empty. For example,
    // TANK_CANNON fires at 1.3 but its "tank_explosion" is checked at the common landing volume of
    // 1.2. HELICOPTER_ROCKET_EXPLOSION is silent when spawned and shares the bomb's landing clip.
    const Row rows[] = {
        {WeaponType::MAUSER_RIFLE, "mauser_fire", 0.35f, ""},
        {WeaponType::TANK_CANNON, "tank_fire", 1.3f, "tank_explosion"},
        {WeaponType::AK, "ak_fire", 0.25f, ""},
        {WeaponType::MORTAR, "mortar_fire", 1.0f, "mortar_explosion"},
        {WeaponType::BOMB, "bomb_fire", 1.0f, "bomb_explosion"},
        {WeaponType::HELICOPTER_ROCKET_EXPLOSION, "", 0.0f, "bomb_explosion"},
        {WeaponType::FLAMETHROWER, "flamethrower_fire", 0.25f, ""},
        {WeaponType::BAZOOKA, "bazooka_fire", 0.5f, "bazooka_explosion"},
        {WeaponType::SHOTGUN, "shotgun_fire", 0.5f, ""},
        {WeaponType::TANK_PLASMA_CANNON, "tank_plasma_fire", 0.5f,
         "plasma_explosion"},
        {WeaponType::TANK_TESLA_CANNON, "tank_tesla_fire", 0.5f,
         "tesla_explosion"},
        {WeaponType::UMP45, "", 0.0f, ""},
        {WeaponType::NONE, "", 0.0f, ""},
    };
    MakeLevelManager();
    const Vector3 at{1.0f, 0.0f, 9.0f};
    for (const Row& row : rows) {
        const std::string name = Enum<WeaponType>::ToString(row.weapon);
        AudioPlayRecorder::Clear();
        projectileSignals->OnProjectileSpawned.Dispatch(std::make_shared<Vector3>(at), row.weapon);
        // Fatal, so that indexing [0] below never touches an empty list. The weapon's name in the
        // message tells which row failed.
        ASSERT_EQ(Played().size(), row.fired.empty() ? 0u : 1u) << name;
        if (!row.fired.empty()) {
            EXPECT_EQ(Played()[0].clip, row.fired) << name;
            EXPECT_FLOAT_EQ(Played()[0].volume, row.volume) << name;
            // The bomb is the one row whose firing pitch is pinned, at exactly 1; its landing
            // pitch may still vary between 0.7 and 1.5 like the others.
            if (row.weapon == WeaponType::BOMB) {
                EXPECT_EQ(Played()[0].pitch, 1.0f);
            }
        }
        AudioPlayRecorder::Clear();
        projectileSignals->OnProjectileHit.Dispatch(std::make_shared<Vector3>(at), row.weapon);
        ASSERT_EQ(Played().size(), row.landed.empty() ? 0u : 1u) << name;
        if (!row.landed.empty()) {
            EXPECT_EQ(Played()[0].clip, row.landed) << name;
            EXPECT_FLOAT_EQ(Played()[0].volume, 1.2f) << name;
            EXPECT_GE(Played()[0].pitch, 0.7f) << name;
            EXPECT_LE(Played()[0].pitch, 1.5f) << name;
            EXPECT_EQ(Played()[0].position, at) << name;
        }
    }
}

TEST_F(SoundManagerMediatorTest,
       ALevelUpIsSilentWhileBlockedFlatForTheRankAreaAndAtAnyOtherBuilding) {
    MakeLevelManager();
    auto building = std::make_shared<HqBuildingVo>();
    building->buildingType = BuildingType::TENT;
    building->gameObjectRef = GameObject::Create("Tent");
    building->gameObjectRef->transform()->SetPosition({12.0f, 0.0f, 5.0f});
    gameModel->status.SetValue(GameStatus::ON_IDLE);
    // Blocking leaves the value at ON_IDLE, so the silence that follows comes from the block and
    // not from the status itself. It must be lifted again before the audible cases.
    gameModel->status.Block();
    modelSignals->OnHqBuildingLevelUpdated.Dispatch(building);
    EXPECT_TRUE(Played().empty());
    gameModel->status.UnBlock();

    const AudioPlayEvent built =
        PlayedBy([&] { modelSignals->OnHqBuildingLevelUpdated.Dispatch(building); });
    EXPECT_EQ(built.clip, "building_upgraded");
    EXPECT_EQ(built.spatialBlend, 1.0f);
    EXPECT_EQ(built.position, Vector3(12.0f, 0.0f, 5.0f));
    // The same record is reused with only its type changed, so the switch from a placed sound to a
    // flat one comes from the type: the building still has its object and position.
    building->buildingType = BuildingType::RANK_AREA;
    const AudioPlayEvent ranked =
        PlayedBy([&] { modelSignals->OnHqBuildingLevelUpdated.Dispatch(building); });
    EXPECT_EQ(ranked.clip, "rank_up");
    EXPECT_EQ(ranked.spatialBlend, 0.0f);
}

TEST_F(SoundManagerMediatorTest, ASpentTagSoundsAtHalfTheVolumeOfACollectedOne) {
    MakeLevelManager();
    const AudioPlayEvent collected = PlayedBy([&] { ChangeTags(modelSignals, false); });
    const AudioPlayEvent spent = PlayedBy([&] { ChangeTags(modelSignals, true); });
    EXPECT_EQ(collected.clip, "tag_collect");
    EXPECT_EQ(spent.clip, "tag_spend");
    EXPECT_FLOAT_EQ(collected.volume, 0.5f);
    // Collected is 0.5, so spent must be 0.25.
    EXPECT_FLOAT_EQ(spent.volume, collected.volume / 2.0f);
}

TEST_F(SoundManagerMediatorTest, GameEventsPlayTheirSounds) {
    MakeLevelManager();
    auto unit = std::make_shared<UnitVo>();
    unit->gameObjectRef = GameObject::Create("Soldier");
    unit->gameObjectRef->transform()->SetPosition({-3.0f, 0.0f, 8.0f});
    // `placed` means full spatial blend at the unit's position; otherwise the blend must be 0 and
    // the position is not checked. Carrying a unit does not make an event placed: the player's
    // death and revival both pass one and still play flat.
    struct Row {
        const char* event;
        std::function<void()> raise;
        const char* clip;  // of the shipped sound list
        float volume;
        bool placed;
    };
    const Row rows[] = {
        {"nuke fired", [&] { gameplaySignals->OnNukeFired.Dispatch(); }, "nuke_alarm",
         1.0f, false},
        {"nuke exploded", [&] { gameplaySignals->OnNukeExploded.Dispatch(); },
         "nuke_explode", 1.0f, false},
        {"combat", [&] { gameplaySignals->OnCombatStarted.Dispatch(); }, "charge", 0.5f,
         false},
        {"spawned", [&] { gameplaySignals->OnSpawnerBuildingUnitSpawned.Dispatch(unit); },
         "new_soldier_spawned", 1.0f, true},
        {"charge area", [&] { gameplaySignals->OnChargeAreaEnter.Dispatch(); },
         "charge_area_enter", 1.0f, false},
        {"player died", [&] { gameplaySignals->OnPlayerDied.Dispatch(unit); },
         "player_dead", 1.0f, false},
        {"revived", [&] { gameplaySignals->OnPlayerRevived.Dispatch(unit); },
         "player_respawn", 1.0f, false},
        {"ammo", [&] { gameplaySignals->OnUnitGrabbedAmmo.Dispatch(unit); },
         "soldier_equip_weapon", 1.0f, true},
        {"full", [&] { modelSignals->OnPlayerCurrencyMaxCapacity.Dispatch(); },
         "max_capacity", 1.0f, false},
        {"nuke button", [&] { gameplaySignals->OnNukeButtonClick.Dispatch(); },
         "nuke_button_click", 1.0f, false},
        {"button", [&] { SoundEvents::ButtonClick.Dispatch(SoundType::CHARGE); }, "tap", 1.0f,
         false},
    };
    // The button row dispatches CHARGE and still expects "tap", so the type sent with a click does
    // not choose the clip.
    for (const Row& row : rows) {
        const AudioPlayEvent played = PlayedBy(row.raise);
        EXPECT_EQ(played.clip, row.clip) << row.event;
        EXPECT_FLOAT_EQ(played.volume, row.volume) << row.event;
        EXPECT_EQ(played.pitch, 1.0f) << row.event;
        EXPECT_EQ(played.spatialBlend, row.placed ? 1.0f : 0.0f) << row.event;
        if (row.placed) {
            EXPECT_EQ(played.position, Vector3(-3.0f, 0.0f, 8.0f)) << row.event;
        }
    }
    // These two events must stay silent even with the manager registered. The mount signal is sent
    // with an empty Ref, so no mount is needed.
    AudioPlayRecorder::Clear();
    gameplaySignals->OnRankUpgraded.Dispatch();
    mountSignals->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>());
    EXPECT_TRUE(Played().empty());
}

// A manager kept past its level would play every sound once more in the next one.
TEST_F(SoundManagerMediatorTest, RemovalSilencesTheLevelsManager) {
    MakeLevelManager();
    mediator->OnRemove();
    // Keeps TearDown from removing the mediator a second time.
    mediator = nullptr;
    projectileSignals->OnProjectileSpawned.Dispatch(std::make_shared<Vector3>(),
                                                    WeaponType::TANK_CANNON);
    gameplaySignals->OnNukeFired.Dispatch();
    ChangeTags(modelSignals, false);
    SoundEvents::ButtonClick.Dispatch(SoundType::TAP);
    EXPECT_TRUE(Played().empty());
    // This signal is static and outlives the fixture, unlike the signals it owns. A listener left
    // on it would carry over into later tests, so the count must return to zero.
    EXPECT_EQ(SoundEvents::ButtonClick.ListenerCount(), 0u);
}

class SoundManagerMediatorLobbyTest : public SoundManagerViewTest {};

TEST_F(SoundManagerMediatorLobbyTest, EveryButtonTapsUntilTheLobbyCloses) {
    MakeLobbyManager();
    // Two different requests must give the same flat tap, which shows that the lobby ignores the
    // requested type just as the level manager does.
    for (const SoundType asked : {SoundType::TAP, SoundType::NUKE_ALARM}) {
        const AudioPlayEvent tap = PlayedBy([&] { SoundEvents::ButtonClick.Dispatch(asked); });
        EXPECT_EQ(tap.clip, "tap");
        EXPECT_EQ(tap.volume, 1.0f);
        EXPECT_EQ(tap.pitch, 1.0f);
        EXPECT_EQ(tap.spatialBlend, 0.0f);
    }
    lobby->OnRemove();
    lobby = nullptr;
    // The loop's last tap is still recorded, so it is cleared before checking that a click after
    // removal plays nothing.
    AudioPlayRecorder::Clear();
    SoundEvents::ButtonClick.Dispatch(SoundType::TAP);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace sv
