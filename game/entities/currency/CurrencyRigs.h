#pragma once

namespace sv {

class DispanserStacker;
class ObjectBuilder;
class PlayerCurrencyStacker;
class PlayerCurrencyStacker_3;
class PlayerSoldier;
class StorageBoxCurrencyStacker;
class UpgradeSlotStacker;

// How the tag objects and the tag rigs of the templates are put together.
class CurrencyRigs {
public:
    static constexpr int kDogTagPoolCount = 80;
    static constexpr float kGreyStartOffset = 0.2f;
    static constexpr float kYellowStartOffset = 0.05f;
    static constexpr float kMagnetRadius = 2.5f;
    static constexpr float kMagnetExtendedRadius = 7.0f;
    static constexpr float kMagnetSeconds = 30.0f;

    // "Prefabs/DogTag": a trigger box the player's triggers find, and one look per tag type
    // in type order.
    static void BuildDogTag(ObjectBuilder& root);
    // The tags on the soldier's back (a column of grey then yellow, with a shadow) and the
    // magnet around him.
    static PlayerCurrencyStacker& BuildPlayerRig(ObjectBuilder& soldierRoot, PlayerSoldier* soldier);
    // Two pile meshes drawn by "_Collected" and tinted by "_Color0", and the column the
    // arriving tags glide into.
    static PlayerCurrencyStacker_3& BuildPileStacker(ObjectBuilder& root);
    static DispanserStacker& BuildDispenserStacker(ObjectBuilder& root);
    // A bar scaled by the grey tags it holds, and the marker at its top.
    static StorageBoxCurrencyStacker& BuildStorageBox(ObjectBuilder& root);
    // One landing point per building level ("Slot_1" ...), only the first shown; the one
    // shown last takes the tags.
    static UpgradeSlotStacker& BuildUpgradeSlot(ObjectBuilder& root, int levels);
};

}  // namespace sv
