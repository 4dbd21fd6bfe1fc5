#include "game/entities/vehicles/VehicleRigs.h"

#include <memory>

#include "game/entities/animation/PlayerPresentTriggers.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/entities/vehicles/VehicleAnimations.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

namespace {

constexpr float kCaptureRadius = 3.0f;
constexpr float kRankBoardRadius = 6.0f;

ParticleSystem& OneShotEffect(ObjectBuilder& root, const char* name) {
    auto& effect = root.Child(name).Add<ParticleSystem>();
    effect.main.playOnAwake = false;
    effect.main.loop = false;
    effect.main.duration = 1.0f;
    effect.rateOverTime = 0.0f;
    effect.bursts = {{0.0f, 12}};
    return effect;
}

SphereCollider& TriggerArea(ObjectBuilder& area, float radius) {
    auto& zone = area.Add<SphereCollider>();
    zone.SetRadius(radius);
    zone.SetIsTrigger(true);
    return zone;
}

}  // namespace

void VehicleRigs::BuildFlagPole(ObjectBuilder& root) {
    auto& pole = root.Add<FlagPole>();
    pole.flagPointA = root.Child("FlagPointA").At({0.6f, 4.5f, 0.0f}).transform();
    pole.flagPointB = root.Child("FlagPointB").At({0.6f, 1.5f, 0.0f}).transform();
    pole.defaultMaterial = std::make_shared<Material>("EnemyFlag");
    pole.switchMaterial = std::make_shared<Material>("FriendlyFlag");
    pole.meshRenderer = &root.Child("Flag").At({0.6f, 4.5f, 0.0f}).Add<MeshRenderer>();
    pole.flagAudio = &root.Child("FlagAudio").Add<AudioSource>();
    pole.successAudio = &root.Child("SuccessAudio").Add<AudioSource>();
    pole.successParticles = {&OneShotEffect(root, "SuccessParticles")};

    ObjectBuilder area = root.Child("CaptureArea");
    TriggerArea(area, kCaptureRadius);
    auto& interactable = area.Add<GenericGameObjectIntractable>();
    interactable._interactableType = InteractableType::ENEMY_FLAG;
    interactable.referencedGameObject = root.object();

    ObjectBuilder board = root.Child("RankBoardArea");
    TriggerArea(board, kRankBoardRadius);
    ObjectBuilder rank = board.Child("RequiredRank").At({0.0f, 2.5f, 0.0f}).Active(false);
    pole.requiredRankMeshRenderer = &rank.Add<MeshRenderer>();
    board.Add<ShowGameObjectOnPlayerPresent>().targetObject = rank.object();
}

void VehicleRigs::BuildPlaneWreck(ObjectBuilder& root) {
    root.Add<BoxCollider>().SetSize({4.0f, 1.0f, 4.0f});
    auto& body = root.Add<Rigidbody>();
    auto& wreck = root.Add<DestroyedVehicle>();
    wreck.rb = &body;
    wreck.contactParticle = &OneShotEffect(root, "ContactParticle");
    wreck.autoKillAfter = 5.0f;
    wreck.damageOnContact = true;
    wreck.damageLayer = LayerMask::GetMask({"Enemy"});
    wreck.damageRadius = 2.0f;
    wreck.damageAmount = 100;
}

void VehicleRigs::BuildCargoTruck(ObjectBuilder& root) {
    auto& truck = root.Add<CargoTruck>();
    truck.audioSource = &root.Add<AudioSource>();
    truck.idleSound = SoundType::TRUCK_IDLE;
    truck.movingSound = SoundType::TRUCK_MOVING;
    root.Child("Model");
}

void VehicleRigs::RegisterTemplates() {
    Resources::RegisterTemplate(kPlaneWreckPath, [](ObjectBuilder& root) { BuildPlaneWreck(root); });
    Resources::RegisterTemplate(kCargoTruckPath, [](ObjectBuilder& root) { BuildCargoTruck(root); });
}

}  // namespace sv
