#pragma once

namespace sv {

class ObjectBuilder;

// Builds the templates of the flag pole, the plane's wreck and the cargo truck.
class VehicleRigs {
public:
    static constexpr const char* kPlaneWreckPath = "Prefabs/PlaneWreck";
    static constexpr const char* kCargoTruckPath = "Prefabs/CargoTruck";

    // The enemy flag: the pole, its ENEMY_FLAG area and the rank board shown while the player
    // stands near.
    static void BuildFlagPole(ObjectBuilder& root);
    // A tank of `team`: body, controller, turret at 15 degrees a second, a fixed cannon,
    // eight pieces and turning wheels.
    static void BuildTank(ObjectBuilder& root, int team);
    // A helicopter: controller with rotor, eight rockets, a fixed rocket launcher and its sounds.
    static void BuildHelicopter(ObjectBuilder& root, int team);
    static void BuildPlaneWreck(ObjectBuilder& root);
    static void BuildCargoTruck(ObjectBuilder& root);
    // Registers the wreck and the truck, which no pool hands out.
    static void RegisterTemplates();
};

}  // namespace sv
