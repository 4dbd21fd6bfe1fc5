/*
 * Assembles the object trees of the headquarters buildings and registers one builder per kind
 * under its prefab path. A registered builder runs a kind function, which first goes through
 * Levels: that adds the building component and then the level roots, each with a burst and an
 * upgrade slot. The kind function then fills in the component's fields and hangs under the root
 * the parts that stay the same at all levels. Lists kept per level are filled in the order of
 * levelVisualRoots, so one index serves them all. The pool key is set last, once the building
 * component exists to receive it.
 */
#include "game/entities/templates/HqBuildingTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "game/data/enums/InteractableType.h"
#include "game/data/enums/MountType.h"
#include "game/data/enums/PoolKey.h"
#include "game/entities/animation/EffectScripts.h"
#include "game/entities/buildings/BaseBuildingVisuals.h"
#include "game/entities/buildings/BasicBuilding.h"
#include "game/entities/buildings/ExchangedHqBuildingMono.h"
#include "game/entities/buildings/HqBuildingGroundUpgradeProgress.h"
#include "game/entities/buildings/HqBuildingRemainingItemCount.h"
#include "game/entities/buildings/HqBuildingUnlockAtLevelProgress.h"
#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/buildings/MountBuildingPurchaseGroundUpgradeProgress.h"
#include "game/entities/buildings/MountBuildingPurchaseRemainingItemCount.h"
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/entities/buildings/RankAreaHqBuildingMono.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/entities/buildings/StatueBuildingMono.h"
#include "game/entities/buildings/StorageHqBuildingMono.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/entities/currency/BaseCurrencyAligner.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "game/entities/currency/DispanserStacker.h"
#include "game/entities/currency/StorageBoxCurrencyStacker.h"
#include "game/entities/currency/UpgradeSlotAligner.h"
#include "game/entities/currency/UpgradeSlotStacker.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// Columns in one row of a unit stack. It also decides how far the first column is shifted left, so
// the rows stay centred when it changes.
constexpr int kStackMaxWidth = 5;
constexpr float kStackSpacingX = 1.2f;
constexpr float kStackSpacingZ = 1.4f;
// Slots a stacking area marks on the ground.
constexpr int kStackDots = 25;
// One entry per statue, giving its number of pieces. A third entry would add a third statue, 3
// units further along x.
constexpr int kStatuePieces[] = {6, 8};

// Raises the centre by half the height so that the box stands on the area's origin. For a height
// of 2 the centre is at y 1 and the box reaches from 0 to 2.
BoxCollider& TriggerArea(ObjectBuilder& area, const Vector3& size) {
    auto& collider = area.Add<BoxCollider>();
    collider.SetSize(size);
    collider.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    collider.SetIsTrigger(true);
    return collider;
}

// A 3 by 3 zone on the parent's origin unless `at` moves it. The interactable type is what tells
// one zone from another, as they are otherwise built alike.
void BuildingArea(ObjectBuilder& parent, const std::string& name, InteractableType type,
                  const Vector3& at = Vector3::zero()) {
    ObjectBuilder area = parent.Child(name).At(at);
    TriggerArea(area, {3.0f, 2.0f, 3.0f});
    area.Add<GenericBuildingInteractable>()._interactableType = type;
}

// A bar of height 2 that fills from the slot's near edge, drawn by `TBar`.
template <class TBar>
void GroundBar(ObjectBuilder& parent) {
    // Lifted 0.02 so that it doesn't lie in the same plane as the ground. At z -1.6 it is outside
    // the slot's own trigger, which ends at -1.25.
    ObjectBuilder bar = parent.Child("ProgressBar").At({0.0f, 0.02f, -1.6f});
    auto& rectangle = bar.Add<Rectangle>();
    rectangle.Width = 2.5f;
    rectangle.Height = 0.4f;
    rectangle.UseFill = true;
    // Control runs from TBar to RectangleProgress to Rectangle. All three sit on the one bar
    // object, so the plain pointers between them live and die together.
    auto& progress = bar.Add<RectangleProgress>();
    progress.rectangle = &rectangle;
    bar.Add<TBar>().rectangleProgress = &progress;
}

// A template because the upgrade and the mount purchase count with different components, which
// both offer a currencyToTextMap. Grey and yellow tags get a label; another currency would need
// its own entry and child here.
template <class TLabels>
void MissingTagLabels(ObjectBuilder& parent) {
    ObjectBuilder labels = parent.Child("RemainingLabels").At({0.0f, 0.1f, -2.2f});
    auto& count = labels.Add<TLabels>();
    count.currencyToTextMap = {
        {CurrencyType::DOG_TAG_GREY, &labels.Child("Grey").At({-0.6f, 0, 0}).Add<TextLabel>()},
        {CurrencyType::DOG_TAG_YELLOW, &labels.Child("Yellow").At({0.6f, 0, 0}).Add<TextLabel>()}};
}

// Where the player pays a level's upgrade: the rank lock, and once open the tag aligner,
// the bar and the labels. The zone names its building, as the editor's check sets it.
void UpgradeSlot(ObjectBuilder& level, BaseHqBuildingMono& building) {
    // The slot hangs under its level, so it is shown and hidden with that level. With the trigger
    // 2.5 deep it covers z from -4.25 to -1.75 in front of the building.
    ObjectBuilder slot = level.Child("UpgradeSlot").At({0.0f, 0.0f, -3.0f});
    TriggerArea(slot, {2.5f, 2.0f, 2.5f});
    slot.Add<UpgradeSlotInteractable>().rootHqBuilding = &building;
    auto& holder = slot.Add<HqBuildingUpgradeHolder>();
    auto& sign = slot.Add<HqBuildingUnlockAtLevelProgress>();

    // Both child names come from the holder's own constants, so a rename there carries over to the
    // objects made here.
    ObjectBuilder locked = slot.Child(HqBuildingUpgradeHolder::kLockedName);
    sign.rankMesh = &locked.Child("Rank").At({0.0f, 0.05f, 0.0f}).Add<MeshRenderer>();
    ObjectBuilder unlocked = slot.Child(HqBuildingUpgradeHolder::kUnlockedName);
    unlocked.Child("Aligner").Add<UpgradeSlotAligner>();
    GroundBar<HqBuildingGroundUpgradeProgress>(unlocked);
    MissingTagLabels<HqBuildingRemainingItemCount>(unlocked);

    // Holder and sign refer to the same two roots, one by transform and the other by object. Keep
    // the pairs matched, or the two components would act on different parts of the slot.
    holder.lockedRoot = locked.transform();
    holder.unlockedRoot = unlocked.transform();
    sign.lockedRoot = locked.object();
    sign.unlockedRoot = unlocked.object();
}

// Adds the building before its levels, because each upgrade slot stores a pointer to it and each
// level root is appended to its list. The returned reference lets the caller fill in the fields of
// its kind.
template <class TBuilding>
TBuilding& Levels(ObjectBuilder& root, int levels, const HqLevelPart& part = {}) {
    auto& building = root.Add<TBuilding>();
    BuildHqLevels(root, building, levels, part);
    return building;
}

}  // namespace

// Level_0 is the one root that starts active. With `levels` at 0 no root is made and the list
// stays empty.
void BuildHqLevels(ObjectBuilder& root, BaseHqBuildingMono& building, int levels, const HqLevelPart& part) {
    for (int i = 0; i < levels; ++i) {
        ObjectBuilder level = root.Child("Level_" + std::to_string(i)).Active(i == 0);
        auto& burst = level.Child("UpgradeBurst").Add<ParticleSystem>();
        // With both flags off the burst neither starts by itself when its level is shown nor
        // repeats, so code has to play it.
        burst.main.playOnAwake = false;
        burst.main.loop = false;
        burst.bursts = {{0.0f, 20}};
        UpgradeSlot(level, building);
        // An empty std::function tests false, and calling it would throw. Kinds without parts of
        // their own per level leave it empty.
        if (part) {
            part(level, i);
        }
        // Appended once per pass, so levelVisualRoots[i] is Level_i. The lists built later by
        // walking this one rely on that.
        building.levelVisualRoots.emplace_back(level.transform());
    }
}

// Call this after BuildHqLevels: the aligners it collects are created inside the upgrade slots of
// the levels.
void BuildHqSlotStacker(ObjectBuilder& root) { root.Add<UpgradeSlotStacker>().CollectAligners(); }

namespace {

void SlotStacker(ObjectBuilder& root) { BuildHqSlotStacker(root); }

// Works in two passes. The lambda runs while the levels are being made, before `spawner` is bound,
// so it can't store anything in it; the loop afterwards finds the same parts again and records
// them.
void Spawner(ObjectBuilder& root, int levels) {
    auto& spawner = Levels<SpawnerHqBuildingMono>(root, levels, [](ObjectBuilder& level, int) {
        ObjectBuilder bar = level.Child("SpawnProgress").At({1.8f, 0.02f, 0.0f});
        bar.Add<Rectangle>().Height = 1.5f;
        bar.Add<RectangleProgress>();
        auto& visuals = level.Add<BaseBuildingVisuals>();
        visuals.buildingWeaponIconMaterial =
            &level.Child("WeaponIcon").At({0.0f, 3.0f, 0.0f}).Add<MeshRenderer>();
    });
    // The child name looked up here must stay the same as the one given in the lambda above. Both
    // lists gain one entry per level, so entry 2 belongs to Level_2.
    for (const auto& level : spawner.levelVisualRoots) {
        spawner.spawnProgressRenderers.emplace_back(
            level->Find("SpawnProgress")->GetComponent<RectangleProgress>());
        spawner.baseBuildingVisuals.emplace_back(level->GetComponent<BaseBuildingVisuals>());
    }
    // Placed under the root and not under a level, so upgrades don't move it. It is on the +z
    // side, away from the upgrade slot at z -3.
    spawner.spawnPos = root.Child("SpawnPos").At({0.0f, 0.0f, 2.0f}).transform();
    SlotStacker(root);
}

void UnitStack(ObjectBuilder& root, int levels) {
    auto& stack = Levels<UnitStackingHqBuildingMono>(root, levels);
    // The layout fields are filled in before the loop below asks the stack for its stand points.
    stack.maxWidth = kStackMaxWidth;
    stack.unitOffset = {kStackSpacingX, kStackSpacingZ};
    // Centres a row on the origin: -1.2 * (5 - 1) / 2 gives -2.4, and five columns 1.2 apart then
    // stand at -2.4, -1.2, 0, 1.2 and 2.4.
    stack.startOffset = {-kStackSpacingX * (kStackMaxWidth - 1) / 2.0f, 0.0f};
    ObjectBuilder dots = root.Child("Dots");
    // The 25 dots make five full rows of five. Asking the stack for each position keeps the marks
    // where the stack itself places its units.
    for (int i = 0; i < kStackDots; ++i) {
        const Vector3 at = stack.GetStandPointFor(i);
        dots.Child("Dot_" + std::to_string(i)).At(at).Add<Disc>().Radius = 0.3f;
        // The dot just made is the last child of `dots`, so it is read from the back of the list
        // and stack.dots[i] stays Dot_i.
        stack.dots.emplace_back(dots.transform()->children().back());
    }
    auto& outline = root.Child("Outline").At({0.0f, 0.01f, 0.0f}).Add<Rectangle>();
    outline.CornerRadius = 0.3f;
    stack.rectangle = &outline;
    SlotStacker(root);
}

void Storage(ObjectBuilder& root, int levels) {
    auto& storage = Levels<StorageHqBuildingMono>(root, levels);
    ObjectBuilder box = root.Child("StorageBox");
    CurrencyRigs::BuildStorageBox(box);
    // One counter for the whole building, under the root, so the text pointer stays valid
    // whichever level is shown.
    storage.inventoryCountText = &root.Child("InventoryCount").At({0.0f, 3.0f, 0.0f}).Add<TextLabel>();
    // Side by side: standing on one pad never also works the other.
    BuildingArea(root, "Deposit", InteractableType::STORAGE_AREA_DEPOSIT, {-2.5f, 0.0f, 0.0f});
    // Each pad is 3 wide: the deposit covers x from -4 to -1 and the withdrawal from 1 to 4, which
    // leaves a gap of 2 between them.
    BuildingArea(root, "Withdraw", InteractableType::STORAGE_AREA_WITHDRAW, {2.5f, 0.0f, 0.0f});
}

void MedicTent(ObjectBuilder& root, int levels) {
    // One more stretcher at each level.
    auto& tent = Levels<MedicTentHqBuildingMono>(root, levels, [](ObjectBuilder& level, int index) {
        level.Child("WoundedCount").At({0.0f, 3.0f, 0.0f}).Add<TextLabel>();
        ObjectBuilder stretchers = level.Child("Stretchers");
        // The level index is the count: level 0 has no stretcher, and level 2 has two, at x 0 and
        // 1.5.
        for (int i = 0; i < index; ++i) {
            stretchers.Child("Stretcher_" + std::to_string(i)).At({1.5f * static_cast<float>(i), 0.3f, 1.0f});
        }
    });
    // Level 0 still adds a map, though an empty one. Skipping it would shift the later levels'
    // maps away from their index.
    for (const auto& level : tent.levelVisualRoots) {
        StretchersLevelMap map;
        for (Transform* stretcher : level->Find("Stretchers")->children()) {
            map.stretchersRoot.emplace_back(stretcher);
        }
        tent.stretchersLevelMaps.push_back(std::move(map));
    }
    tent.entrancePoint = root.Child("Entrance").At({0.0f, 0.0f, -1.5f}).transform();
    tent.lifeSaverSpawnPos = root.Child("LifeSaverSpawn").At({-3.0f, 0.0f, -2.0f}).transform();
    // With no position given, this zone is centred on the tent's origin.
    BuildingArea(root, "GetSoldiers", InteractableType::MEDIC_TENT_GET_SOLDIERS);
    SlotStacker(root);
}

void MountBuilding(ObjectBuilder& root, int levels) {
    auto& building = Levels<MountHqBuildingMono>(root, levels);
    // Runs before the purchase parts are made, so nothing of the purchase stack exists yet when
    // the aligners are collected.
    SlotStacker(root);
    for (const auto& level : building.levelVisualRoots) {
        // Wraps a finished level object in a new builder to add the purchase zone to it. Bar and
        // labels are those of the upgrade slot, but driven by the mount purchase components.
        ObjectBuilder holder = ObjectBuilder(*level->gameObject()).Child(MountHqBuildingMono::kPurchaseHolderName);
        TriggerArea(holder, {2.5f, 2.0f, 2.5f});
        holder.Add<GenericBuildingInteractable>()._interactableType = InteractableType::PURCHASE_MOUNT;
        GroundBar<MountBuildingPurchaseGroundUpgradeProgress>(holder);
        MissingTagLabels<MountBuildingPurchaseRemainingItemCount>(holder);
    }
    ObjectBuilder purchase = root.Child("PurchaseStack").At({2.5f, 0.0f, -3.0f});
    building.purchaseMountCurrencyStacker = &CurrencyRigs::BuildUpgradeSlot(purchase, 1);
    ObjectBuilder parked = root.Child("ParkedMounts");
    // Each listed type gets a hidden object named after it. MINI_GUN and PLANE are mount types too
    // but have no parked look, so nothing is mapped for them.
    for (MountType type : {MountType::HORSE, MountType::MOTORCYCLE, MountType::JEEP, MountType::MECH,
                           MountType::MOTORCYCLE_SINGLE}) {
        building.mountVisualMaps.push_back(
            {type, parked.Child(std::string(Enum<MountType>::Name(type))).Active(false).object()});
    }
    building.spawnMountDistance = 6.0f;
}

void RankArea(ObjectBuilder& root, int levels) {
    auto& area = Levels<RankAreaHqBuildingMono>(root, levels);
    ObjectBuilder badge = root.Child("Badge").At({0.0f, 2.5f, 0.0f});
    area.ranks = &badge.Add<SpriteRenderer>();
    area.rankName = &badge.Child("RankName").At({0.0f, -0.6f, 0.0f}).Add<TextLabel>();
    // An empty sprite object, which keeps the pointer from being null.
    area.bossSprite = std::make_shared<Sprite>();
    // The three hints start hidden and the area holds them by object, so that its code can switch
    // them on.
    area.upgradeRoot = root.Child("UpgradeHint").Active(false).object();
    area.killAllRoot = root.Child("KillAllHint").Active(false).object();
    area.gotoFlagRoot = root.Child("GotoFlagHint").Active(false).object();
    SlotStacker(root);
}

void Exchange(ObjectBuilder& root, int levels) {
    auto& exchange = Levels<ExchangedHqBuildingMono>(root, levels);
    // The two points lie on opposite sides of the centre, at x 1 and -1, and belong to the root,
    // so all levels share them.
    exchange.greyPoint = root.Child("GreyPoint").At({1.0f, 1.0f, 0.0f}).transform();
    exchange.yellowPoint = root.Child("YellowPoint").At({-1.0f, 1.0f, 0.0f}).transform();
    BuildingArea(root, "ExchangeArea", InteractableType::EXCHANGE_AREA);
    SlotStacker(root);
}

// A flat square of side 1 at height 0: four corners and two triangles that share the diagonal from
// corner 0 to corner 2.
std::shared_ptr<Mesh> StatuePiece() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "StatuePiece";
    mesh->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

void Statue(ObjectBuilder& root, int levels) {
    auto& statue = Levels<StatueBuildingMono>(root, levels);
    ObjectBuilder statues = root.Child("Statues");
    // One mesh serves all 14 pieces (6 + 8) of a building, so a change to it shows on each of
    // them.
    const auto piece = StatuePiece();
    int index = 0;
    for (int pieces : kStatuePieces) {
        ObjectBuilder body = statues.Child("Statue_" + std::to_string(index))
                                 .At({3.0f * static_cast<float>(index), 0.0f, 2.0f})
                                 .Child("Body");
        body.Child("Base");
        ObjectBuilder parts = body.Child("Pieces");
        for (int p = 0; p < pieces; ++p) {
            // Pieces are stacked 0.5 apart, so the sixth is at height 2.5 and the eighth at 3.5.
            ObjectBuilder part = parts.Child("Piece_" + std::to_string(p)).At({0.0f, 0.5f * static_cast<float>(p), 0.0f});
            part.Add<MeshFilter>().SetSharedMesh(piece);
            part.Add<MeshRenderer>();
        }
        // The whole statue starts hidden while its pieces are visible. "Combined" gets a filter
        // without a mesh.
        body.Child("Full").Active(false).Add<MeshRenderer>();
        ObjectBuilder holder = body.Child("Combined");
        holder.Add<MeshFilter>();
        holder.Add<MeshRenderer>();
        ++index;
    }
    // Runs once the whole tree stands, since it works on what is already under "Statues". The
    // child names above are part of that arrangement.
    statue.AutoFindAll(*statues.transform());
    SlotStacker(root);
}

void Basic(ObjectBuilder& root, int levels, InteractableType area) {
    Levels<BasicBuilding>(root, levels);
    // This check and the one at the end are two sides of one choice: a dispenser gets its pile
    // from CurrencyRigs, while the other areas get the slot stacker.
    if (area == InteractableType::DISPENSER) {
        ObjectBuilder pile = root.Child("Dispenser");
        CurrencyRigs::BuildDispenserStacker(pile);
    }
    BuildingArea(root, "Area", area);
    if (area != InteractableType::DISPENSER) {
        SlotStacker(root);
    }
}

// The ready glow and the level's name come before the levels: the charge area's commands take
// the first effect and the first text under it.
void ChargeArea(ObjectBuilder& root, int levels) {
    // Made after the levels, these two would be preceded in a search down the tree by Level_0's
    // "UpgradeBurst" and by its "Grey" tag label.
    root.Child("ReadyParticle").Add<ParticleSystem>().main.playOnAwake = false;
    root.Child("LevelName").At({0.0f, 0.05f, -3.5f}).Add<TextLabel>();
    Basic(root, levels, InteractableType::CHARGE_AREA);
}

using Builder = std::function<void(ObjectBuilder&)>;

// One registered kind: the key gives the prefab path and the pool key, and `build` makes
// everything below the root.
struct HqTemplate {
    PoolKey key;
    Builder build;
};

}  // namespace

void RegisterHqBuildingTemplates() {
    using K = PoolKey;
    using I = InteractableType;
    // The number in a row is how many level roots are made: 5 for HQ_Tent_1 gives Level_0 to
    // Level_4.
    const HqTemplate templates[] = {
        {K::HQ_Tent_1, [](ObjectBuilder& r) { Spawner(r, 5); }},
        {K::HQ_Tent_2, [](ObjectBuilder& r) { Spawner(r, 4); }},
        {K::HQ_Tent_3, [](ObjectBuilder& r) { Spawner(r, 4); }},
        {K::HQ_Tent_4, [](ObjectBuilder& r) { Spawner(r, 3); }},
        {K::HQ_TankHangar_1, [](ObjectBuilder& r) { Spawner(r, 3); }},
        {K::HQ_SoliderStack_1, [](ObjectBuilder& r) { UnitStack(r, 5); }},
        {K::HQ_Tank_Stack_1, [](ObjectBuilder& r) { UnitStack(r, 3); }},
        {K::HQ_StorageBox_1, [](ObjectBuilder& r) { Storage(r, 4); }},
        {K::HQ_MedicTent_1, [](ObjectBuilder& r) { MedicTent(r, 3); }},
        {K::HQ_MountBuilding_1, [](ObjectBuilder& r) { MountBuilding(r, 4); }},
        {K::HQ_RankArea_1, [](ObjectBuilder& r) { RankArea(r, 10); }},
        {K::HQ_ExchangeBuilding_1, [](ObjectBuilder& r) { Exchange(r, 2); }},
        {K::HQ_Statue_1, [](ObjectBuilder& r) { Statue(r, 2); }},
        {K::HQ_Dispanser_1, [](ObjectBuilder& r) { Basic(r, 3, I::DISPENSER); }},
        {K::HQ_ChargeArea_1, [](ObjectBuilder& r) { ChargeArea(r, 3); }},
        {K::HQ_Heal_Zone_1, [](ObjectBuilder& r) { Basic(r, 3, I::HEAL_AREA); }},
    };
    for (const HqTemplate& row : templates) {
        const std::string key(Enum<PoolKey>::Name(row.key));
        // Key and builder are captured by value because the table is local and gone by the time a
        // template is built. The component is looked up by its base type, so one line serves all
        // the kinds.
        Resources::RegisterTemplate("Prefabs/" + key, [key, build = row.build](ObjectBuilder& root) {
            build(root);
            root.object()->GetComponent<BaseHqBuildingMono>()->SetPoolKey(key);
        });
    }
}

}  // namespace sv
