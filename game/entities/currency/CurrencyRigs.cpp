/*
 * Assembles the tag object and the stacker rigs through ObjectBuilder and wires the references
 * between their components. The pile stacker and the dispenser share one template that adds two
 * hidden piles and an arrival column, and the player's rig uses the same column helper. Parts
 * whose look depends on the tags held, such as piles, shadow and storage bar, start hidden or
 * flat. No wallet is bound here, so that remains to be done before a stacker is initialised.
 */
#include "game/entities/currency/CurrencyRigs.h"

#include <memory>
#include <string>

#include "game/data/enums/CurrencyType.h"
#include "game/entities/currency/CurrencyPile.h"
#include "game/entities/currency/DispanserStacker.h"
#include "game/entities/currency/MagnetCurrencyDetector.h"
#include "game/entities/currency/PlayerCurrencyAligner.h"
#include "game/entities/currency/PlayerCurrencyStacker.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/currency/StorageBoxCurrencyStacker.h"
#include "game/entities/currency/UpgradeSlotAligner.h"
#include "game/entities/currency/UpgradeSlotStacker.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// Tags are seen by triggers but never stop a shot.
constexpr const char* kTagLayer = "Ignore Raycast";

// Makes a new material on each call, so the two piles of a rig can show different counts and
// tints.
std::shared_ptr<Material> PileMaterial() {
    auto material = std::make_shared<Material>("CurrencyPile");
    material->SetFloat(CurrencyPile::Collected(), 0.0f);
    material->SetColor(CurrencyPile::Color0(), Color(0, 0, 0, 1));
    return material;
}

MeshRenderer& Pile(ObjectBuilder& root, const char* name) {
    auto& pile = root.Child(name).Add<MeshRenderer>();
    pile.SetSharedMaterial(PileMaterial());
    // Starts hidden to match the count of 0 in its material; CurrencyPile::Show turns it on.
    pile.gameObject()->SetActive(false);
    return pile;
}

PlayerCurrencyAligner& Column(ObjectBuilder& root, const char* name) {
    auto& column = root.Child(name).Add<PlayerCurrencyAligner>();
    // This order runs from bottom to top, so yellow tags sit above the grey ones. A type left out,
    // such as AMMO, is refused by the column.
    column.currencyOrder = {CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW};
    column.grayStartOffset = CurrencyRigs::kGreyStartOffset;
    column.yellowStartOffset = CurrencyRigs::kYellowStartOffset;
    // Clear makes one empty queue for each entry of currencyOrder, so it has to follow the
    // assignment above.
    column.Clear();
    return column;
}

// TStacker needs the members currencyGrey, currencyYellow and baseCurrencyAligner.
template <class TStacker>
TStacker& PileStacker(ObjectBuilder& root) {
    auto& stacker = root.Add<TStacker>();
    stacker.currencyGrey = &Pile(root, "CurrencyGrey");
    stacker.currencyYellow = &Pile(root, "CurrencyYellow");
    stacker.baseCurrencyAligner = &Column(root, "ArrivingTags");
    return stacker;
}

}  // namespace

void CurrencyRigs::BuildDogTag(ObjectBuilder& root) {
    root.Layer(LayerMask::NameToLayer(kTagLayer));
    auto& tag = root.Add<StackableCurrency>();
    tag.SetPoolKey("DogTag");
    auto& box = root.Add<BoxCollider>();
    box.SetSize({0.3f, 0.1f, 0.2f});
    box.SetIsTrigger(true);
    // While the box is off no trigger reports the tag, so it has to be enabled before the tag can
    // be picked up.
    box.SetEnabled(false);
    tag.boxCollider = &box;
    for (const CurrencyType type : {CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW, CurrencyType::AMMO}) {
        auto& look = root.Child(std::string(Enum<CurrencyType>::Name(type))).Add<MeshRenderer>();
        look.SetSharedMaterial(std::make_shared<Material>(std::string("DogTag_") + std::string(Enum<CurrencyType>::Name(type))));
        look.gameObject()->SetActive(type == CurrencyType::DOG_TAG_GREY);
        // Only the first pass finds the field empty, so it points at the grey look, the one that
        // starts active.
        if (!tag.meshRenderer) {
            tag.meshRenderer = &look;
        }
    }
}

PlayerCurrencyStacker& CurrencyRigs::BuildPlayerRig(ObjectBuilder& soldierRoot, PlayerSoldier* soldier) {
    ObjectBuilder back = soldierRoot.Child("CurrencyStack").At({0.0f, 1.0f, -0.35f});
    auto& stacker = back.Add<PlayerCurrencyStacker>();
    auto& column = Column(back, "Column");
    // Column has already run Clear while it knew no shadow, so the shadow is made flat and
    // inactive here; later the column sets its y scale and visibility from the tags held.
    ObjectBuilder shadow = back.Child("FakeShadow").Scaled({0.3f, 0.0f, 0.2f}).Active(false);
    column.fakeShadowRoot = shadow.transform();
    stacker.baseCurrencyAligner = &column;

    ObjectBuilder magnetRoot = soldierRoot.Child("MagnetCurrencyDetector");
    // A body of its own: its contacts are the magnet's, not the soldier's, so the soldier
    // meets a zone with his own collider only (the magnet relays the tags it reaches).
    auto& magnetBody = magnetRoot.Add<Rigidbody>();
    // Kinematic and without gravity, the body goes where the soldier's hierarchy takes it instead
    // of falling or being pushed.
    magnetBody.SetIsKinematic(true);
    magnetBody.SetUseGravity(false);
    auto& sphere = magnetRoot.Add<SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(kMagnetRadius);
    auto& magnet = magnetRoot.Add<MagnetCurrencyDetector>();
    // A null soldier is tolerated: the detector then passes on no contacts and treats him as
    // riding nothing.
    magnet.playerSoldier = soldier;
    magnet.sphereCollider = &sphere;
    magnet.defaultRadius = kMagnetRadius;
    magnet.extendedRadius = kMagnetExtendedRadius;
    magnet.disableDurationInSeconds = kMagnetSeconds;
    // Must stay the first child, because the detector shows and hides child 0.
    magnetRoot.Child("MagnetVisual").Active(false);
    return stacker;
}

PlayerCurrencyStacker_3& CurrencyRigs::BuildPileStacker(ObjectBuilder& root) {
    return PileStacker<PlayerCurrencyStacker_3>(root);
}

DispanserStacker& CurrencyRigs::BuildDispenserStacker(ObjectBuilder& root) {
    auto& dispenser = PileStacker<DispanserStacker>(root);
    // The dispenser moves this marker each time it is asked for a source, so its position here
    // does not matter.
    dispenser.greySource = root.Child("GreySource").transform();
    return dispenser;
}

StorageBoxCurrencyStacker& CurrencyRigs::BuildStorageBox(ObjectBuilder& root) {
    auto& storage = root.Add<StorageBoxCurrencyStacker>();
    // A y scale of 0 draws an empty box, while x and z keep the full width.
    storage.visual = root.Child("Bar").Scaled({1.0f, 0.0f, 1.0f}).transform();
    storage.nextCurrencySource = root.Child("BarTop").transform();
    return storage;
}

UpgradeSlotStacker& CurrencyRigs::BuildUpgradeSlot(ObjectBuilder& root, int levels) {
    auto& slot = root.Add<UpgradeSlotStacker>();
    // Levels count from 1: with levels = 3 the children are "Slot_1" to "Slot_3" and only "Slot_1"
    // starts active.
    for (int level = 1; level <= levels; ++level) {
        root.Child("Slot_" + std::to_string(level)).Active(level == 1).Add<UpgradeSlotAligner>();
    }
    // Runs after the loop, once all the slots exist to be collected.
    slot.CollectAligners();
    return slot;
}

}  // namespace sv
