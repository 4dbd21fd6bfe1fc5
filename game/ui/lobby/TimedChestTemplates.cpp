/*
 * Builds the object trees of three chest screens in code and registers them under their screen
 * names. Each build function receives the screen's root and its component, creates the widgets and
 * stores them in the component's fields, which the component's own code then fills and switches.
 * Names are shared on purpose: animator triggers and the clip name come from constants of the
 * classes that play them, so both sides stay in step.
 */
#include "game/ui/lobby/TimedChestTemplates.h"

#include <memory>
#include <string>

#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/AdButton.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/lobby/LobbyTemplateKit.h"
#include "game/ui/lobby/TimedChestContainer.h"
#include "game/ui/lobby/TimedChestLayout.h"
#include "game/ui/lobby/TimedChestNotificationWindow.h"
#include "game/ui/lobby/TimedChestViewWindow.h"
#include "game/ui/universal/TimedChestSprites.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"

namespace sv {
namespace {

namespace Kit = screen_templates;
using namespace lobby_templates;

constexpr float kSlotSize = 250.0f;
// In seconds. The slot reads this length back from the animator and waits for it, here 600 ms,
// before the next slot plays.
constexpr float kSpawnSeconds = 0.6f;
constexpr float kTimeReduceSeconds = 1.0f;

// A slot waits hidden in "Queue" until "Animate" pops it in; then it rests in "Idle".
std::shared_ptr<const RuntimeAnimatorController> SlotController() {
    // Built on the first call and then shared by all slots; it is const, so no slot can change it
    // for the others.
    static const auto controller = [] {
        auto c = std::make_shared<RuntimeAnimatorController>();
        c->name = "TimedChestSlot";
        const std::string queue(TimedChestContainer::QUEUE_TRIGGER);
        const std::string animate(TimedChestContainer::ANIMATE_TRIGGER);
        c->parameters = {{queue, AnimatorControllerParameterType::Trigger},
                         {animate, AnimatorControllerParameterType::Trigger}};
        AnimatorLayerDef layer;
        AnimatorStateDef idle;
        idle.name = "Idle";
        AnimatorStateDef queued;
        queued.name = queue;
        AnimatorStateDef spawn;
        spawn.name = animate;
        spawn.length = kSpawnSeconds;
        spawn.loop = false;
        layer.states = {idle, queued, spawn};
        // The first two transitions wait for the triggers the slot sets. The last has no
        // condition, so the slot returns from the spawn state to "Idle" without a further trigger.
        layer.transitions = {
            {"", queue, {{AnimatorCondition::Mode::If, queue}}},
            {"", animate, {{AnimatorCondition::Mode::If, animate}}},
            {animate, idle.name, {}, true, 1.0f},
        };
        c->layers.push_back(std::move(layer));
        return std::shared_ptr<const RuntimeAnimatorController>(std::move(c));
    }();
    return controller;
}

Ref<TimedChestContainer> BuildSlot(const ObjectBuilder& bar, int index) {
    // Index 1 sits in the middle and the gap is 40: indices 0, 1 and 2 give x = -290, 0 and 290.
    // Such a row is 830 wide and fits the bar's 1000; a fourth slot would stand off centre.
    const float x = (static_cast<float>(index) - 1.0f) * (kSlotSize + 40.0f);
    const ObjectBuilder slot = Kit::Widget(bar, "Chest" + std::to_string(index),
                                           {{0.5f, 0.5f}, {x, 0.0f}, {kSlotSize, kSlotSize}});
    // The backing takes raycasts for the button added to the same object.
    Kit::Picture(slot, Kit::kPanelDark).raycastTarget = true;
    auto& container = slot.Add<TimedChestContainer>();
    container.button = &slot.Add<ButtonBase>();
    container.green =
        PictureAt(slot, "Green", {{0.5f, 0.5f}, {}, {kSlotSize, kSlotSize}}, Kit::kButtonGreen);
    // Only a starting picture; SetState replaces the sprite and hides the icon when the slot has
    // no chest.
    container.chestIcon =
        &Kit::Picture(Kit::Widget(slot, "Icon", {{0.5f, 0.5f}, {0.0f, 20.0f}, {190.0f, 190.0f}}),
                      TimedChestSprites::Path(TimedChestType::Common, TimedChestSprites::CLOSED));
    container.text =
        &TextAt(slot, "Text", {{0.5f, 0.0f}, {0.0f, 30.0f}, {kSlotSize, 50.0f}}, "", 34.0f);
    auto& animator = slot.Add<Animator>();
    animator.SetController(SlotController());
    container.chestAnimator = &animator;
    return &container;
}

void BuildLayout(const ObjectBuilder& t, TimedChestLayout& layout) {
    const ObjectBuilder bar =
        Kit::Widget(t, "Chests", {{0.5f, 0.0f}, {0.0f, 620.0f}, {1000.0f, kSlotSize}});
    for (int i = 0; i < TimedChestService::kSlotCount; ++i) {
        // Pushed in index order, because the layout pairs containers and data entries by their
        // position.
        layout.chests.push_back(BuildSlot(bar, i));
    }
}

// The cut's label rises over the timer.
void BuildView(const ObjectBuilder& t, TimedChestViewWindow& window) {
    // The veil is itself a button here, so a tap beside the panel closes the window too.
    window.closeBtnBg = &Veil(t).Add<ButtonBase>();
    const ObjectBuilder panel = Panel(t, {{0.5f, 0.5f}, {}, {860.0f, 1000.0f}}, "");
    // The panel is given an empty title, and the text is filled from the data later. The lookup
    // depends on Panel naming that child "Title".
    window.chestTitle = panel.transform()->Find("Title")->GetComponent<Text>();
    window.closeBtn = &Kit::LabelledButton<ButtonBase>(
        panel, "CloseButton", {{1.0f, 1.0f}, {-60.0f, -60.0f}, {90.0f, 90.0f}}, Kit::kButtonRed,
        "X");
    window.chestIcon =
        &Kit::Picture(Kit::Widget(panel, "Icon", {{0.5f, 0.5f}, {0.0f, 160.0f}, {380.0f, 380.0f}}),
                      TimedChestSprites::Path(TimedChestType::Common, TimedChestSprites::CLOSED));
    window.timerText =
        &TextAt(panel, "Timer", {{0.5f, 0.5f}, {0.0f, -110.0f}, {700.0f, 80.0f}}, "", 60.0f);
    window.timeReduce =
        &TextAt(panel, "TimeReduce", {{0.5f, 0.5f}, {0.0f, -30.0f}, {700.0f, 70.0f}}, "", 48.0f);

    // The ad button and the open button share this one place. That works because SetButtonState
    // shows the first only while the chest counts down and the second only when it is ready.
    const Kit::Box button{{0.5f, 0.0f}, {0.0f, 150.0f}, {460.0f, 130.0f}};
    Text* adLabel = nullptr;
    window.adBtn = &Kit::AdFaceButton(panel, "AdButton", button, "", &adLabel);
    window.adBtnText = adLabel;
    window.openBtn =
        &Kit::LabelledButton<ButtonBase>(panel, "OpenButton", button, Kit::kButtonGreen, "OPEN");

    // The clip gets just a name and a length. ReduceTimeAnim finds it by that name, and its length
    // sets how long the cut's label stays; it must not start by itself when the window appears.
    auto& anim = panel.Add<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(TimedChestViewWindow::REDUCE_TIME_ANIM);
    clip->length = kTimeReduceSeconds;
    anim.playAutomatically = false;
    anim.AddClip(clip, clip->name);
    window.anim = &anim;
}

void BuildNotification(const ObjectBuilder& t, TimedChestNotificationWindow& window) {
    // Unlike in the slot window, the veil gets no button, so a tap beside the panel gives no
    // answer.
    Veil(t);
    const ObjectBuilder panel =
        Panel(t, {{0.5f, 0.5f}, {}, {860.0f, 700.0f}}, "CHEST NOTIFICATIONS");
    TextAt(panel, "Text", {{0.5f, 0.5f}, {0.0f, 40.0f}, {780.0f, 200.0f}},
           "Be told when a chest is ready to open?", 44.0f);
    window.acceptBtn = &Kit::LabelledButton<ButtonBase>(
        panel, "AcceptButton", {{0.5f, 0.0f}, {-190.0f, 120.0f}, {330.0f, 130.0f}},
        Kit::kButtonGreen, "YES");
    window.closeBtn = &Kit::LabelledButton<ButtonBase>(
        panel, "CloseButton", {{0.5f, 0.0f}, {190.0f, 120.0f}, {330.0f, 130.0f}}, Kit::kButtonGrey,
        "NO");
}

}  // namespace

void RegisterTimedChestTemplates() {
    Kit::RegisterScreen<TimedChestLayout>(LobbyScreens::ChestLayout, BuildLayout);
    Kit::RegisterScreen<TimedChestViewWindow>(LobbyScreens::ChestView, BuildView);
    Kit::RegisterScreen<TimedChestNotificationWindow>(LobbyScreens::ChestNotification,
                                                      BuildNotification);
}

}  // namespace sv
