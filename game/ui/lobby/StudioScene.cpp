/*
 * Builds the studio scene in code: a root with its window and camera, and below it a soldier with
 * an animator, two particle effects and one numbered child for each look. StudioScene::Builder
 * itself only returns a closure, and the objects are made when that closure is called. The parts
 * are joined by pointers set during the build: the window reaches the soldier through
 * CharacterView, and CharacterView reaches the animator, the effects and the looks. The animator
 * controller is built on first use and then shared by later builds.
 */
#include "game/ui/lobby/StudioScene.h"

#include <memory>
#include <string>

#include "game/ui/lobby/CharacterView.h"
#include "game/ui/lobby/StudioWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"

namespace sv {
namespace {

// The soldier poses until told to stand idle.
std::shared_ptr<const RuntimeAnimatorController> SoldierController() {
    static const auto controller = [] {
        auto c = std::make_shared<RuntimeAnimatorController>();
        c->name = "StudioSoldier";
        // The trigger is declared here and tested by the transition below under the same constant,
        // so the two names cannot drift apart. No transition leads back from idle to the pose.
        c->parameters.push_back(
            {CharacterView::kForceIdle, AnimatorControllerParameterType::Trigger});
        AnimatorLayerDef layer;
        AnimatorStateDef pose;
        pose.name = "Pose";
        AnimatorStateDef idle;
        idle.name = StudioScene::kIdleState;
        idle.length = 2.0f;
        layer.states = {pose, idle};
        AnimatorTransition toIdle;
        toIdle.from = pose.name;
        toIdle.to = idle.name;
        toIdle.conditions.push_back({AnimatorCondition::Mode::If, CharacterView::kForceIdle});
        layer.transitions.push_back(std::move(toIdle));
        c->layers.push_back(std::move(layer));
        return std::shared_ptr<const RuntimeAnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace

SceneBuilder StudioScene::Builder(int lookCount) {
    return [lookCount](Scene) {
        const ObjectBuilder root(*GameObject::Create(kRootName));
        auto& studio = root.Add<StudioWindow>();
        studio.mainCamera = &root.Child("Camera").At({0.0f, 1.2f, -4.0f}).Add<Camera>();
        // Hidden until the studio dresses him.
        const ObjectBuilder soldier = root.Child("Character").Active(false);
        auto& view = soldier.Add<CharacterView>();
        auto& animator = soldier.Add<Animator>();
        animator.SetController(SoldierController());
        view.animator = &animator;
        view.resurrectParticle = &soldier.Child("ResurrectParticle").Add<ParticleSystem>();
        view.rankUpgradeParticle = &soldier.Child("RankUpgradeParticle").Add<ParticleSystem>();
        // With the default count of 6 this makes Look0 to Look5, and visualRoots holds them in
        // that order.
        for (int i = 0; i < lookCount; ++i) {
            view.visualRoots.emplace_back(soldier.Child("Look" + std::to_string(i)).object());
        }
        studio.CharacterView = &view;
    };
}

}  // namespace sv
