/*
 * Exercises the behaviour shared by headquarters buildings through a plain building with one
 * visual root per level. Setting a record picks the root, clamped to the roots that exist, and
 * binds the currency stacker without any effects. Later updates compare the record with what is
 * shown: a root that becomes active plays its effects, while an unchanged one is at most
 * refreshed. Counting components on each root tell these cases apart. A separate test covers the
 * choice of weapon material by id.
 */
#include <memory>
#include <vector>

#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/entities/buildings/BaseBuildingVisuals.h"
#include "game/entities/buildings/BasicBuilding.h"
#include "game/entities/currency/BaseCurrencyAligner.h"
#include "game/entities/currency/UpgradeSlotStacker.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

// Counts how often its object is switched on.
class EnableProbe : public Behaviour {
public:
    // The count tells a root that was switched off and on again from one left alone, which its
    // active state cannot show.
    void OnEnable() override { ++enables; }
    int enables = 0;
};

class BaseHqBuildingMonoTest : public HqBuildingTest {
protected:
    // Three levels, each with an upgrade effect, a particle system that does not start by
    // itself and an enable probe.
    BasicBuilding& Tent() {
        return Build<BasicBuilding>(3, [](ObjectBuilder& level, int) {
            level.Add<CountingUpgradeAnimation>();
            level.Add<EnableProbe>();
            // With automatic play off, isPlaying is true only if the building started the
            // particles.
            level.Add<ParticleSystem>().main.playOnAwake = false;
        });
    }
    template <class T>
    static T& On(const BaseHqBuildingMono& building, int level) {
        // The level must be an index of an existing root that carries the component; neither is
        // checked here.
        return *building.levelVisualRoots[static_cast<std::size_t>(level)]->GetComponent<T>();
    }
    static int Plays(const BaseHqBuildingMono& building, int level) {
        return On<CountingUpgradeAnimation>(building, level).plays;
    }
};

TEST_F(BaseHqBuildingMonoTest, ShowsTheRootOfTheLevelClampedToTheRoots) {
    struct Case {
        int level;
        std::vector<bool> shown;
    };
    // Levels outside the roots take the nearest one: -1 shows root 0, and 7 shows root 2, the last
    // of three.
    const Case cases[] = {{-1, {true, false, false}},
                          {0, {true, false, false}},
                          {1, {false, true, false}},
                          {2, {false, false, true}},
                          {7, {false, false, true}}};
    for (const Case& c : cases) {
        auto& tent = Tent();
        tent.SetVo(Record(c.level));
        EXPECT_EQ(ActiveRoots(tent), c.shown) << "level " << c.level;
        // Being set shows the level without effects.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Plays(tent, i), 0);
            EXPECT_FALSE(On<ParticleSystem>(tent, i).isPlaying());
        }
    }
}

TEST_F(BaseHqBuildingMonoTest, BindsTheStackerFoundUnderTheBuildingEvenWhenHidden) {
    auto& hidden = Build<BasicBuilding>(2, [](ObjectBuilder& level, int index) {
        // The stacker sits under level 1 although the record asks for level 0, so it has to be
        // found beneath a root that is not the current one.
        if (index == 1) {
            CurrencyRigs::BuildUpgradeSlot(level, 2);
        }
    });
    ASSERT_TRUE(hidden.baseBaseCurrencyStacker);
    const auto vo = Record(0, false);
    hidden.SetVo(vo);
    EXPECT_EQ(ActiveRoots(hidden), (std::vector<bool>{false, false}));
    // Compares addresses: the stacker must work on the currency inside the record itself, because
    // changes to a copy would never reach the record.
    EXPECT_EQ(hidden.baseBaseCurrencyStacker->currencyVo().get(), &vo->currencyVo);

    // Without roots nothing is shown and the stacker stays unbound.
    auto& bare = Build<BasicBuilding>(0, {}, [](ObjectBuilder& root, BasicBuilding&) {
        CurrencyRigs::BuildUpgradeSlot(root, 1);
    });
    ASSERT_TRUE(bare.baseBaseCurrencyStacker);
    bare.SetVo(Record(0));
    EXPECT_EQ(bare.baseBaseCurrencyStacker->currencyVo(), nullptr);
}

TEST_F(BaseHqBuildingMonoTest, AnUpdateAtTheSameLevelRefreshesTheRootWithoutEffects) {
    auto& tent = Tent();
    const auto vo = Record(1);
    tent.SetVo(vo);
    // Taken after SetVo because building and binding have already enabled the root; only the
    // increase from here on matters.
    const int enables = On<EnableProbe>(tent, 1).enables;

    tent.OnUnitVoUpdated();
    // The root was active all along, so one more enable means that it was switched off and on
    // again. That refresh must not count as a root becoming active, or every update would replay
    // the effects.
    EXPECT_EQ(On<EnableProbe>(tent, 1).enables, enables + 1);
    EXPECT_EQ(Plays(tent, 1), 0);
    EXPECT_FALSE(On<ParticleSystem>(tent, 1).isPlaying());

    // Without the refresh the root is left alone.
    tent.refreshSameVisualWhenUpdated = false;
    tent.OnUnitVoUpdated();
    EXPECT_EQ(On<EnableProbe>(tent, 1).enables, enables + 1);
}

TEST_F(BaseHqBuildingMonoTest, ARootThatBecomesActivePlaysItsEffectsOnce) {
    auto& tent = Tent();
    // Starts at level 0 but hidden, so the first change is one of visibility and not of level.
    const auto vo = Record(0, false);
    tent.SetVo(vo);

    vo->buildingStatsVo.shouldBeVisible = true;
    tent.OnUnitVoUpdated();
    EXPECT_EQ(Plays(tent, 0), 1);
    EXPECT_TRUE(On<ParticleSystem>(tent, 0).isPlaying());
    // Nothing has changed since the last update, so the effect count stays at 1.
    tent.OnUnitVoUpdated();
    EXPECT_EQ(Plays(tent, 0), 1);

    // An upgrade plays the new level's effects; particles only when asked to find them.
    tent.autoFindParticlesToPlay = false;
    vo->buildingStatsVo.buildingLevel = 1;
    tent.OnUnitVoUpdated();
    EXPECT_EQ(ActiveRoots(tent), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Plays(tent, 1), 1);
    EXPECT_FALSE(On<ParticleSystem>(tent, 1).isPlaying());
}

TEST_F(BaseHqBuildingMonoTest, KeepsOnlyRecordsOfItsKindAndIgnoresDamage) {
    auto& building = Tent();
    building.SetVo(std::make_shared<UnitVo>());
    // A plain unit record is not a headquarters record, so none is kept and the three roots stay
    // active as they were built.
    EXPECT_EQ(building.hqBuildingVo(), nullptr);
    EXPECT_EQ(ActiveRoots(building), (std::vector<bool>{true, true, true}));

    // A record of a derived type is kept, and it is the same object that was passed in.
    const auto spawner = Record<SpawnerBuildingVo>(0);
    building.SetVo(spawner);
    EXPECT_EQ(building.hqBuildingVo(), spawner);
    building.TakeDamage(10);
    building.Heal(10);
    EXPECT_EQ(building.hqBuildingVo(), spawner);
}

TEST(BaseBuildingVisualsTest, AppliesTheWeaponMaterialOfAKnownSelectionOnly) {
    // This test has no fixture, so it clears the engine itself before it starts and again at the
    // end.
    Engine::Reset();
    GameObject* icon = GameObject::Create("Icon");
    auto* visuals = icon->AddComponent<BaseBuildingVisuals>();
    visuals->buildingWeaponIconMaterial = icon->AddComponent<MeshRenderer>();
    visuals->materials = {std::make_shared<Material>("Rifle"), std::make_shared<Material>("Tank")};

    visuals->ApplyWeaponMaterial(1);
    EXPECT_EQ(visuals->buildingWeaponIconMaterial->sharedMaterial()->name(), "Tank");
    // There are two materials, so the valid ids are 0 and 1. 2 is just past the end, 5 far past it
    // and -1 below the start; each leaves the earlier choice in place.
    for (int id : {2, 5, -1}) {
        visuals->ApplyWeaponMaterial(id);
        EXPECT_EQ(visuals->buildingWeaponIconMaterial->sharedMaterial()->name(), "Tank") << id;
    }
    Engine::Reset();
}

}  // namespace
}  // namespace sv
