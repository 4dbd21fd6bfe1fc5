/*
 * Builds the object trees of strike buildings, bombs and crates in code. Each builder function
 * takes a root, adds a behaviour component to it, creates child objects and stores pointers to
 * them in the behaviour's fields. Small helpers make the trigger boxes, interaction areas and
 * one-shot particle effects, while the HQ buildings also pass through BuildHqLevels and
 * BuildHqSlotStacker. The builders are not run here: RegisterStrikeBuildingTemplates hands them to
 * Resources as callbacks under "Prefabs/" paths. Sizes and level counts are constants, except the
 * airport's bomb counts, which come from the config asset.
 */
#include "game/entities/templates/StrikeBuildingTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/pool/BasePoolObject.h"
#include "game/data/config/CD_EntityData.h"
#include "game/data/enums/InteractableType.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/models/ConfigAsset.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/entities/animation/EffectScripts.h"
#include "game/entities/animation/PlayerPresentTriggers.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/buildings/AmmoHqBuildingMono.h"
#include "game/entities/buildings/DropBox.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/entities/buildings/DropPodBuildingMono.h"
#include "game/entities/buildings/MortarHqBuildingMono.h"
#include "game/entities/buildings/NukeBomb.h"
#include "game/entities/buildings/NukeBombExplosion.h"
#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "game/entities/currency/DispanserStacker.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/templates/HqBuildingTemplates.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// Level 0 is the empty lot: it makes nothing and holds nothing.
const std::vector<float> kAmmoGenerateTime = {0.0f, 3.0f, 2.5f, 2.0f, 1.5f};
// The ammo tables are indexed by level and must keep kAmmoLevels entries each, so a new level
// means extending all of them and raising the count. At level 3 the factory works with a time of
// 2.0, 24 tags and 30 rounds.
const std::vector<int> kMaxTagCapacity = {0, 10, 16, 24, 32};
// AmmoFactory takes the last entry as the largest when it creates the ammo visuals, so the values
// must not fall towards the end.
const std::vector<int> kMaxAmmoCapacity = {0, 12, 20, 30, 40};
constexpr int kAmmoLevels = 5;
constexpr int kAmmoRowWidth = 8;
constexpr int kAirportLevels = 4;
constexpr int kNukeLevels = 3;
constexpr int kMortarLevels = 3;
constexpr float kMortarAttackDelay = 3.0f;
constexpr float kMortarDamageRange = 4.0f;
constexpr float kNukeRadius = 14.0f;
constexpr float kNukeBlastSeconds = 3.0f;
// Child names of the crate's panels; their order here is also the order of DropBox's createPieces.
constexpr const char* kCratePanels[] = {"Back", "Top", "Down", "Front", "Left", "Right"};

// Lifts the box by half its height so that it stands on the area's origin instead of being sunk
// halfway into it: a height of 2 gives a centre at y 1 and a span from 0 to 2. As a trigger it
// reports overlaps without blocking movement.
void TriggerBox(ObjectBuilder& area, const Vector3& size) {
    auto& collider = area.Add<BoxCollider>();
    collider.SetSize(size);
    collider.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    collider.SetIsTrigger(true);
}

// An area whose handler acts on `owner`.
void Area(ObjectBuilder& area, InteractableType type, GameObject* owner, const Vector3& size = {3, 2, 3}) {
    TriggerBox(area, size);
    auto& interactable = area.Add<GenericGameObjectIntractable>();
    interactable._interactableType = type;
    // Callers pass their root object, where the behaviour component sits, and not the child that
    // carries the collider.
    interactable.referencedGameObject = owner;
}

// Creates its own child, where Area works on one already made, and sets no owner on the
// interactable: only the type is given.
void HqArea(ObjectBuilder& root, const char* name, InteractableType type) {
    ObjectBuilder area = root.Child(name);
    TriggerBox(area, {3.0f, 2.0f, 3.0f});
    area.Add<GenericBuildingInteractable>()._interactableType = type;
}

// Neither starts with its object nor repeats, so whoever holds the returned component has to play
// it each time. Callers keep its address in a behaviour field.
ParticleSystem& Burst(ObjectBuilder& parent, const char* name) {
    auto& particles = parent.Child(name).Add<ParticleSystem>();
    particles.main.playOnAwake = false;
    particles.main.loop = false;
    return particles;
}

// Makes a new material on every call, so a property changed for one renderer does not show on
// another. The airport relies on this to give each bomb slot its own "_Filling".
std::shared_ptr<Material> MaterialWith(const std::string& name, const char* property, float value) {
    auto material = std::make_shared<Material>(name);
    material->SetFloat(property, value);
    return material;
}

void AmmoFactory(ObjectBuilder& root) {
    auto& factory = root.Add<AmmoHqBuildingMono>();
    // The behaviour is added before this call because BuildHqLevels takes it as an argument. The
    // callback adds what is special to the factory, a press for each level above 0.
    BuildHqLevels(root, factory, kAmmoLevels, [](ObjectBuilder& level, int index) {
        if (index == 0) {
            return;
        }
        // The child names are the behaviour's own constants, so renaming one there keeps builder
        // and behaviour in step.
        ObjectBuilder press = level.Child(AmmoHqBuildingMono::kFactoryName).At({0.0f, 0.0f, 1.5f});
        press.Child(AmmoHqBuildingMono::kPressHeadName).At({0.0f, 3.0f, 0.0f}).Add<MeshRenderer>();
        press.Child(AmmoHqBuildingMono::kPressCylinderName).At({0.0f, 3.5f, 0.0f}).Add<MeshRenderer>();
    });
    factory.ammoGenerateTime = kAmmoGenerateTime;
    factory.maxTagCapacity = kMaxTagCapacity;
    factory.maxAmmoCapacity = kMaxAmmoCapacity;
    // One material per level with level 0 included, so a level number indexes the list directly:
    // Ammo_0 to Ammo_4.
    for (int level = 0; level < kAmmoLevels; ++level) {
        factory.ammoMaterials.push_back(std::make_shared<Material>("Ammo_" + std::to_string(level)));
    }
    ObjectBuilder slots = root.Child("AmmoSlots").At({2.5f, 0.0f, 0.0f});
    // Creates the visuals for the highest level at once, 40 of them and all inactive, so no
    // upgrade needs more objects.
    for (int i = 0; i < kMaxAmmoCapacity.back(); ++i) {
        // Lays the rounds out in rows of eight, 0.4 apart. Round 19 falls in column 3 of row 2, at
        // x 1.2 and z 0.8 from "AmmoSlots". The row division must stay in integers; casting i to
        // float first would spread each row along a slant.
        const Vector3 at{0.4f * static_cast<float>(i % kAmmoRowWidth), 0.1f, 0.4f * static_cast<float>(i / kAmmoRowWidth)};
        factory.ammoVisuals.emplace_back(&slots.Child("Ammo_" + std::to_string(i)).At(at).Active(false).Add<MeshRenderer>());
    }
    ObjectBuilder variables = root.Child("Variables").Active(false);
    factory.variablesRoot = variables.object();
    factory.countText = &variables.Child("Count").At({0.0f, 4.0f, 0.0f}).Add<TextLabel>();
    ObjectBuilder tag = root.Child("TagTemplate").Active(false);
    // Has to come before the StackableCurrency lookup on the next line, which searches the object
    // being set up here.
    CurrencyRigs::BuildDogTag(tag);
    factory.pfCoinTagRef = tag.object()->GetComponent<StackableCurrency>();
    factory.stackPointA = root.Child("StackA").At({-2.0f, 0.0f, 0.5f}).transform();
    factory.stackPointB = root.Child("StackB").At({-2.0f, 0.0f, -0.5f}).transform();
    // Uses the same z of 1.5 as the press in each level, so moving the press means moving this
    // point too.
    factory.animationStartRefPoint = root.Child("PressPoint").At({0.0f, 1.0f, 1.5f}).transform();
    HqArea(root, "ProduceArea", InteractableType::AMMO_PRODUCE_AREA);
    BuildHqSlotStacker(root);
}

// The airport's bombs per level, as the design data gives them: the plane, the slots and the
// record all count from the one table.
std::vector<int> AirportBombsPerLevel() {
    // A missing asset, a missing key and a record of another type all end as a null pointer here.
    // The order of the tests matters: the asset is checked before it is asked for the key, and the
    // key before the record is fetched.
    const Ref<CD_EntityData> data = LoadConfigAsset<CD_EntityData>();
    const auto airport = data && data->Contains(PoolKey::HQ_Airport_1)
                             ? std::dynamic_pointer_cast<AirportHqBuildingVo>(data->Get(PoolKey::HQ_Airport_1))
                             : nullptr;
    if (airport == nullptr) {
        // The failure is logged and an empty list returned, which Airport turns into zero slots,
        // so the building is still created.
        Debug::LogError(std::string("The airport has no bombs: no airport record in ") + CD_EntityData::kPath);
        return {};
    }
    return {airport->maxBombsPerLevel.begin(), airport->maxBombsPerLevel.end()};
}

void Airport(ObjectBuilder& root) {
    auto& airport = root.Add<AirportHqBuildingMono>();
    BuildHqLevels(root, airport, kAirportLevels);
    // The design data is read when an airport is built, not when its template is registered.
    airport.maxBombsPerLevel = AirportBombsPerLevel();
    // Slots are made for the last level's count, taken as the largest. The empty check is needed
    // because back() on an empty vector is undefined behaviour. A list ending in 3 gives Slot_0 to
    // Slot_2, at z 0, 1.2 and 2.4.
    const int bombs = airport.maxBombsPerLevel.empty() ? 0 : airport.maxBombsPerLevel.back();
    ObjectBuilder bomb = root.Child("BombTemplate").Active(false);
    bomb.Add<MeshRenderer>();
    airport.pfBombVisual = bomb.object();
    airport.bombRoot = root.Child("Bombs").transform();
    ObjectBuilder slots = root.Child("BombSlots").At({3.0f, 0.0f, 0.0f});
    for (int i = 0; i < bombs; ++i) {
        ObjectBuilder slot = slots.Child("Slot_" + std::to_string(i)).At({0.0f, 0.05f, 1.2f * static_cast<float>(i)});
        auto& progress = slot.Child("Progress").Add<MeshRenderer>();
        progress.SetSharedMaterial(MaterialWith("BombProgress", "_Filling", 0.0f));
    }
    // Must follow the loop: it is handed the parent of the slots, and the "Progress" renderers
    // beneath it exist only once the loop has run.
    airport.AutoFindBombProgressRenderers(*slots.transform());
    airport.aircraftFullRoot = root.Child("Plane").At({0.0f, 0.0f, 4.0f}).object();
    // The wreck stands exactly where the intact plane does and starts hidden, so a new airport
    // shows the whole plane and the two can be swapped in place.
    airport.aircraftDamagedRoot = root.Child("PlaneWreck").At({0.0f, 0.0f, 4.0f}).Active(false).object();
    ObjectBuilder timer = root.Child("RepairTimer").At({0.0f, 4.0f, 4.0f});
    airport.repairTimerRoot = timer.object();
    airport.repairTimerLeft = &timer.Child("Label").Add<TextLabel>();
    airport.variablesRoot = root.Child("Variables").Active(false).object();
    HqArea(root, "EnterPlane", InteractableType::AIRPORT_ENTER_PLANE);
    BuildHqSlotStacker(root);
}

void NukeSilo(ObjectBuilder& root) {
    auto& silo = root.Add<NukeHqBuildingMono>();
    BuildHqLevels(root, silo, kNukeLevels);
    silo.nukeRoot = root.Child("Nuke").At({0.0f, 0.5f, 0.0f}).transform();
    silo.lidRoot = root.Child("Lid").At({0.0f, 1.0f, 0.0f}).transform();
    silo.button = &root.Child("BigRedButton").At({2.0f, 0.3f, -2.0f}).Add<MeshRenderer>();
    silo.remainingCounter = &root.Child("Counter").At({0.0f, 4.0f, 0.0f}).Add<TextLabel>();
    // This area is centred on the root and reaches 1.5 to each side, so the button at x 2, z -2
    // lies outside it.
    HqArea(root, "NukeTrigger", InteractableType::NUKE_TRIGGER_AREA);
    BuildHqSlotStacker(root);
}

// Adds no HqArea, unlike the other three HQ buildings; its own parts are the muzzle point and the
// fire effect.
void Mortar(ObjectBuilder& root) {
    auto& mortar = root.Add<MortarHqBuildingMono>();
    mortar.attackDelay = kMortarAttackDelay;
    mortar.damageRange = kMortarDamageRange;
    BuildHqLevels(root, mortar, kMortarLevels);
    mortar.muzzle = root.Child("Muzzle").At({0.0f, 1.5f, 0.5f}).transform();
    mortar.fireParticle = &Burst(root, "MuzzleFlash");
    BuildHqSlotStacker(root);
}

// A flat 2 by 2 square, cut along the diagonal from vertex 0 to vertex 2 into two triangles. It
// declares a single blend shape, "Open", for the skinned renderers that use it.
std::shared_ptr<Mesh> ParachuteMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Parachute";
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->blendShapeNames = {"Open"};
    return mesh;
}

// The canopy a soldier shot out of the sky floats down under, folded until it opens.
void ParachuteCanopy(ObjectBuilder& root) {
    // Takes the mesh and height of the chute in CrateRig, but has no rigid body of its own.
    auto& canopy = root.Add<Parachute>();
    auto& cloth = root.Child("Canopy").At({0.0f, 3.0f, 0.0f}).Add<SkinnedMeshRenderer>();
    cloth.SetSharedMesh(ParachuteMesh());
    canopy._skinnedMeshRenderer = &cloth;
}

// The falling body with its parachute, the crate under it with its six panels, and the area
// where the crate is dealt with.
DropBox& CrateRig(ObjectBuilder& root, InteractableType area) {
    // The crate hangs under "RootBody" together with the parachute, so both follow the falling
    // body. The component is returned for Crate to link to its building; InterstitialCrate has no
    // use for it.
    auto& crate = root.Add<DropBox>();
    crate.audioSource = &root.Add<AudioSource>();
    ObjectBuilder falling = root.Child("RootBody");
    crate.rootBody = &falling.Add<Rigidbody>();
    auto& chute = falling.Child("Parachute").At({0.0f, 3.0f, 0.0f}).Add<SkinnedMeshRenderer>();
    chute.SetSharedMesh(ParachuteMesh());
    crate.parachute = &chute;
    ObjectBuilder box = falling.Child("Crate");
    crate.childBody = &box.Add<Rigidbody>();
    box.Add<BoxCollider>().SetSize({1.5f, 1.5f, 1.5f});
    for (const char* panel : kCratePanels) {
        auto& body = box.Child(panel).Add<Rigidbody>();
        // A kinematic body ignores gravity and forces, so the panels keep their place on the crate
        // until this is switched off.
        body.SetIsKinematic(true);
        crate.createPieces.emplace_back(&body);
    }
    crate.redExtra = box.Child("RedExtra").At({0.0f, 0.8f, 0.0f}).transform();
    crate.explosionParticle = &Burst(box, "OpenBurst");
    // Attached to the root and not to "RootBody", so the area stays where it is while the body
    // falls.
    ObjectBuilder interaction = root.Child("Interactable");
    Area(interaction, area, root.object());
    crate.interactableRoot = interaction.transform();
    return crate;
}

// The pad the player stands on to ask for the rewarded opening, with its ad and ticket looks.
template <class TBuilding>
void ButtonPad(ObjectBuilder& pad, TBuilding& building) {
    // Works for any building that has OnPlayerPressButton, OnPlayerExitButton and the two visual
    // fields; here those are the crate and the drop pod.
    TriggerBox(pad, {1.5f, 1.0f, 1.5f});
    auto& trigger = pad.Add<OnPlayerPresentTrigger>();
    trigger.onPlayerEnter.Add(&building, [](TBuilding& b) { b.OnPlayerPressButton(); });
    trigger.onPlayerExit.Add(&building, [](TBuilding& b) { b.OnPlayerExitButton(); });
    building.rvAdVisuals = pad.Child("RvAd").object();
    // The ticket look starts hidden and the ad look shown, so a fresh pad displays just one of
    // them.
    building.rvTicketVisuals = pad.Child("RvTicket").Active(false).object();
}

void Crate(ObjectBuilder& root) {
    auto& building = root.Add<DropBoxBuildingMono>();
    // Building and animation are two components on the same root object, linked by this pointer.
    building.dropBoxAnimation = &CrateRig(root, InteractableType::DROP_BOX);
    // The pad and the dispenser both start inactive, and the building keeps a pointer to each so
    // that it can switch them on.
    ObjectBuilder pad = root.Child("Button").At({2.0f, 0.0f, 0.0f}).Active(false);
    ButtonPad(pad, building);
    building.buttonRoot = pad.object();
    ObjectBuilder dispenser = root.Child("Dispenser").Active(false);
    CurrencyRigs::BuildDispenserStacker(dispenser);
    // Opened, the crate hands out its tags as a dispenser does.
    ObjectBuilder handOut = dispenser.Child("Area");
    // As a child of the inactive dispenser, this area comes alive only when the dispenser does,
    // yet it still acts on the building's root.
    Area(handOut, InteractableType::DISPENSER, root.object());
    building.dispenserInteractable = dispenser.object();
}

// Declares one float parameter, "OpenValue", and no states. Code that sets the parameter must use
// the same spelling.
std::shared_ptr<RuntimeAnimatorController> PodController() {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = "DropPod";
    AnimatorParameterDef open;
    open.name = "OpenValue";
    open.type = AnimatorControllerParameterType::Float;
    controller->parameters.push_back(open);
    return controller;
}

void Pod(ObjectBuilder& root) {
    auto& pod = root.Add<DropPodBuildingMono>();
    root.Add<Animator>().SetController(PodController());
    pod.dropPodAnimator = root.object()->GetComponent<Animator>();
    pod.impulseSource = &root.Add<ImpulseSource>();
    ObjectBuilder button = root.Child("Button").At({2.0f, 0.0f, 0.0f});
    // Unlike the crate's pad, this one is active from the start.
    ButtonPad(button, pod);
    pod.buttonVisualRoot = button.transform();
    ObjectBuilder interaction = root.Child("Interaction");
    Area(interaction, InteractableType::DROP_POD_INTERACTABLE, root.object());
    pod.interactionRoot = interaction.transform();
    pod.dropPodContentRoot = root.Child("Content").At({0.0f, 0.0f, 1.5f}).Active(false).transform();
    pod.onDroppedParticle = &Burst(root, "Landed");
    pod.rocketParticle = &Burst(root, "Rocket");
    pod.openParticle = &Burst(root, "Open");
    auto& ring = root.Child("TimerRing").At({0.0f, 0.02f, 0.0f}).Add<MeshRenderer>();
    ring.SetSharedMaterial(MaterialWith("TimerRing", "_Timer", 0.0f));
    pod.timerRenderer = &ring;
}

void Nuke(ObjectBuilder& root) {
    auto& bomb = root.Add<NukeBomb>();
    bomb.nukeRadius = kNukeRadius;
    bomb.bombCamera = &root.Child("BombCamera").At({0.0f, 6.0f, -8.0f}).Add<VirtualCamera>();
}

// The blast is viewed from much farther off than the bomb: 20 up and 30 back, against 6 and 8.
void NukeBlast(ObjectBuilder& root) {
    auto& blast = root.Add<NukeBombExplosion>();
    blast.duration = kNukeBlastSeconds;
    blast.particleRoot = &Burst(root, "Blast");
    blast.nukeCamera = &root.Child("NukeCamera").At({0.0f, 20.0f, -30.0f}).Add<VirtualCamera>();
}

// Only the falling crate and its area, without building component, button pad or dispenser.
void InterstitialCrate(ObjectBuilder& root) { CrateRig(root, InteractableType::INTER_DROP_BOX); }

// Beside the rank area it stands on, clear of its upgrade slot.
void Promoter(ObjectBuilder& root) {
    root.At({3.5f, 0.0f, 0.0f});
    root.Add<StarterPackPromoterGameObject>();
    ObjectBuilder area = root.Child("Area");
    Area(area, InteractableType::STARTER_PACK_PROMOTER, root.object());
}

using Builder = std::function<void(ObjectBuilder&)>;

// For templates named after a pool key: both the path and the key given to the components derive
// from the enum value.
struct PooledTemplate {
    PoolKey key;
    Builder build;
};

// For templates with a path written out in full, which are given no pool key here.
struct FoundTemplate {
    const char* path;
    Builder build;
};

}  // namespace

void RegisterStrikeBuildingTemplates() {
    using K = PoolKey;
    const PooledTemplate pooled[] = {
        {K::HQ_AmmoProducer_1, AmmoFactory}, {K::HQ_Airport_1, Airport}, {K::HQ_NukeBuilding_1, NukeSilo},
        {K::HQ_Mortart_1, Mortar},           {K::Building_DropBox_1, Crate}, {K::Building_DropPod_1, Pod},
    };
    for (const PooledTemplate& row : pooled) {
        const std::string key(Enum<PoolKey>::Name(row.key));
        // The key and the builder are captured by value because the callback outlives this loop
        // and the local table.
        Resources::RegisterTemplate("Prefabs/" + key, [key, build = row.build](ObjectBuilder& root) {
            build(root);
            // Runs after the build, since the components do not exist before it. Each poolable
            // component on the root gets the same key; those on children are not visited.
            for (IPoolable* poolable : root.object()->GetComponents<IPoolable>()) {
                poolable->SetPoolKey(key);
            }
        });
    }
    const FoundTemplate found[] = {
        {"Prefabs/NukeBomb", Nuke},
        {"Prefabs/NukeBombExplosion", NukeBlast},
        {"Prefabs/StarterPackPromoter", Promoter},
        {"Prefabs/InterDropBox", InterstitialCrate},
        {"Prefabs/Parachute", ParachuteCanopy},
    };
    for (const FoundTemplate& row : found) {
        Resources::RegisterTemplate(row.path, row.build);
    }
}

}  // namespace sv
