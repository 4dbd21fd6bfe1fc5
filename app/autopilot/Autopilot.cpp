/*
 * Carries out a script's steps against the running game, one after another. BeforeFrame starts the
 * current step, asks Advance whether it is done and goes on to the next, until a step has to wait
 * for a frame. Walks, waits and taps are tried again each frame, on models read afresh through
 * RunningGame, until they succeed or their limit passes. Fail records the reason and the state of
 * the field, and from then on finished() keeps further steps from running.
 */
#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "app/autopilot/BuildingSpot.h"
#include "app/autopilot/GameTimeClock.h"
#include "app/autopilot/PlayState.h"
#include "framework/screen/IScreenModel.h"
#include "game/data/config/CD_LevelConfigData.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/engine/Resources.h"
#include "game/core/app/RunningGame.h"
#include "game/core/app/StickFinger.h"
#include "game/data/enums/GameStatus.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/vo/GroundedDogTagsVo.h"
#include "game/data/vo/RuntimeLevelDataVo.h"
#include "game/data/vo/UnitStackBuildingVo.h"
#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/store/ISaveStore.h"

namespace sv {
namespace {

// A script's seconds are counted in frames at this rate, so 2.5 s is 150 frames however long the
// machine takes to run them.
constexpr float kFramesPerSecond = 60.0f;

// `zone` counts only when `zoneOnly` is set. There is no position without the level's HQ model, or
// while the building has no object in the scene.
std::optional<Vector3> BuildingOfType(BuildingType type, bool zoneOnly, InteractableType zone) {
    const auto hq = RunningGame::FromLevel<IRuntimeHqModel>();
    const auto building = hq ? hq->GetBuildingByType(type) : nullptr;
    if (!building || !building->gameObjectRef) {
        return std::nullopt;
    }
    return zoneOnly ? BuildingZoneSpot(*building, zone) : BuildingSpot(*building);
}

// The first flag in the unit list wins; distance plays no part.
std::optional<Vector3> EnemyFlag() {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    if (!units) {
        return std::nullopt;
    }
    for (const auto& unit : units->AllUnits()) {
        if (unit->poolKey == PoolKey::Flag_Enemy_1 && unit->gameObjectRef) {
            return unit->gameObjectRef->transform()->position();
        }
    }
    return std::nullopt;
}

// The middle of the player's units that are out fighting, or nothing when none is.
std::optional<Vector3> ArmyMiddle() {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    if (!units) {
        return std::nullopt;
    }
    const auto player = units->GetPlayer();
    Vector3 sum;
    int count = 0;
    for (const auto& unit : units->AllUnits()) {
        // The soldier is left out of his own army, since otherwise the middle would shift with him
        // as he walks towards it.
        if (unit != player && unit->team == 0 && unit->isCombatUnit && unit->gameObjectRef &&
            !unit->unitStatsVo.isDead()) {
            sum = sum + unit->gameObjectRef->transform()->position();
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    // A plain mean: units at x 2 and x 6 give 4. The check above keeps the divisor from being
    // zero.
    return sum / static_cast<float>(count);
}

// Team 0 is the player's side, so a unit of another team is an enemy. Dead units, those that do
// not fight and those without an object in the scene are passed over.
std::optional<Vector3> NearestEnemy(const Vector3& from) {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    if (!units) {
        return std::nullopt;
    }
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& unit : units->AllUnits()) {
        if (unit->team == 0 || !unit->isCombatUnit || !unit->gameObjectRef || unit->unitStatsVo.isDead()) {
            continue;
        }
        const Vector3 at = unit->gameObjectRef->transform()->position();
        // Squared distances sort the same way as real ones and need no root: 3 and 4 compare as 9
        // and 16. Of two equally near enemies the first in the list stays.
        if (const float distance = (at - from).sqrMagnitude(); distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

// A tag the soldier can still pick up: one of a kind he carries as many of as he can stays
// where it lies (the section's end sends it to the dispenser).
bool CanCarry(GameObject& tag) {
    const auto player = RunningGame::FromLevel<IPlayerModel>();
    const CurrencyVo* wallet = player ? player->PlayerCurrency().get() : nullptr;
    const auto* currency = tag.GetComponent<StackableCurrency>();
    // Without a wallet or a currency component nothing says that he is full, so the tag counts as
    // one he can carry. With both, the wallet as a whole and this one currency must each have
    // room.
    return wallet == nullptr || currency == nullptr ||
           (!wallet->IsCapacityFull(0) && !wallet->IsCurrencyCapacityFull(currency->currencyType, 0));
}

// The nearest tag on the ground the soldier can pick up.
std::optional<Vector3> NearestTag(const Vector3& from) {
    const auto level = RunningGame::FromLevel<IRuntimeLevelDataModel>();
    if (!level || !level->groundedDogTags()) {
        return std::nullopt;
    }
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<GameObject>& tag : level->groundedDogTags()->groundedCurrencyArray()) {
        // Skipping the tags he has no room for keeps a walk from ending at one that stays on the
        // ground, and lets the no-tags condition hold while such tags still lie there.
        if (!tag || !tag->activeInHierarchy() || !CanCarry(*tag)) {
            continue;
        }
        const Vector3 at = tag->transform()->position();
        if (const float distance = (at - from).sqrMagnitude(); distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

// A stack without a unit list counts as empty.
std::size_t StackedUnits(const HqBuildingVo& stack) {
    const auto stacks = RunningGame::FromLevel<IUnitStackModel>();
    const auto* units = stacks ? stacks->GetAllUnitsIn(stack.id) : nullptr;
    return units != nullptr ? units->size() : 0;
}

// The valid levels of the data pack: the campaign's length.
int CampaignLength() {
    const auto* config = Resources::Load<CD_LevelConfigData>(CD_LevelConfigData::kPath);
    int count = 0;
    // The conditional yields a copy of the list, which the loop keeps alive to its end. A missing
    // config gives an empty list and so a length of 0.
    for (const LevelVo& level : config != nullptr ? config->levels : std::vector<LevelVo>{}) {
        count += level.isValid ? 1 : 0;
    }
    return count;
}

// False also when there is no screen model, so a wait for a closed screen holds in that case.
bool ScreenOpen(const std::string& key) {
    const auto screens = RunningGame::FromApp<IScreenModel>();
    return screens && screens->HasScreenOpened(key);
}

// Why a finger cannot tap the object of that path now ("" when it can); `at` is where to press.
std::string Untappable(const std::string& path, Vector2& at) {
    GameObject* object = UIDriver::Find(path);
    if (object == nullptr) {
        return path + " is missing";
    }
    if (!object->activeInHierarchy()) {
        return path + " is inactive";
    }
    // `at` is set only from here on, so it means nothing when one of the reasons above is
    // returned.
    at = UIDriver::ScreenCentre(*object);
    GameObject* top = EventSystem::RaycastTop(at);
    if (top == nullptr) {
        return path + " takes no touch";
    }
    // A finger on a label of the button still presses the button.
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(top);
    // The touch arrives when the topmost hit is the object itself, something inside it, or
    // something whose click goes to the same handler. The null test keeps two objects without a
    // handler from passing as a match.
    const bool reaches = top == object || top->transform()->IsChildOf(*object->transform()) ||
                         (handler != nullptr && handler == ExecuteEvents::GetEventHandler<IPointerClickHandler>(object));
    return reaches ? std::string{} : path + " is covered by " + top->name();
}

// What a failed step left on the field, for its message: where the soldier stands and which
// fighting units of each side live.
std::string FieldSummary() {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    if (!units) {
        return {};
    }
    const auto player = units->GetPlayer();
    std::string friends;
    std::string enemies;
    for (const auto& unit : units->AllUnits()) {
        if (unit == player || !unit->isCombatUnit || !unit->gameObjectRef || unit->unitStatsVo.isDead()) {
            continue;
        }
        const Vector3 at = unit->gameObjectRef->transform()->position();
        char where[48];
        // x and z span the ground, shown as whole numbers, as in " at 12,-4 (30 hp)". The size
        // argument cuts a longer text to the buffer.
        std::snprintf(where, sizeof where, " at %.0f,%.0f (%d hp)", at.x, at.z, unit->unitStatsVo.currentHealth());
        (unit->team == 0 ? friends : enemies) += " " + Enum<PoolKey>::ToString(unit->poolKey) + where;
    }
    std::string summary;
    if (player && player->gameObjectRef) {
        const Vector3 at = player->gameObjectRef->transform()->position();
        char where[48];
        std::snprintf(where, sizeof where, "soldier at %.0f,%.0f", at.x, at.z);
        summary = where;
    }
    if (const auto soldier = RunningGame::FromLevel<IPlayerModel>(); soldier && soldier->PlayerCurrency()) {
        const auto& wallet = *soldier->PlayerCurrency();
        summary += "; rank " + std::to_string(soldier->playerRankIndex()) + ", tags " +
                   std::to_string(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY)) + " grey " +
                   std::to_string(wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW)) + " yellow";
    }
    // The buildings that are built or hold tags, as TYPE:LEVEL (+ the grey tags paid in).
    if (const auto hq = RunningGame::FromLevel<IRuntimeHqModel>()) {
        summary += "; buildings:";
        for (const auto& building : hq->AllHqBuildings()) {
            const int level = building->buildingStatsVo.buildingLevel;
            const int paid = building->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY);
            if (level > 0 || paid > 0) {
                // Level 2 with 5 grey tags paid in reads TYPE:2+5, and with none paid TYPE:2.
                summary += " " + Enum<BuildingType>::ToString(building->buildingType) + ":" + std::to_string(level) +
                           (paid > 0 ? "+" + std::to_string(paid) : std::string{});
            }
        }
    }
    std::string screens;
    if (const auto model = RunningGame::FromApp<IScreenModel>()) {
        for (const PanelRef& panel : model->CurrentPanels()) {
            if (const auto vo = panel.listedVo()) {
                screens += " " + vo->Key();
            }
        }
    }
    if (const auto game = RunningGame::FromLevel<IGameModel>(); game && game->Status()) {
        summary += "; status " + std::to_string(static_cast<int>(game->Status()->Value()));
    }
    // A step's limit counts frames and not game time, so a slowed game can be the reason a step
    // ran out.
    if (Time::timeScale() != 1.0f) {
        summary += "; time scale " + std::to_string(Time::timeScale());
    }
    summary += "; screens:" + (screens.empty() ? std::string(" none") : screens);
    if (const auto level = RunningGame::FromLevel<IRuntimeLevelDataModel>(); level && level->groundedDogTags()) {
        std::string tags;
        for (const Ref<GameObject>& tag : level->groundedDogTags()->groundedCurrencyArray()) {
            if (tag && tag->activeInHierarchy()) {
                const Vector3 at = tag->transform()->position();
                char where[64];
                std::snprintf(where, sizeof where, " %.1f,%.1f,%.1f", at.x, at.y, at.z);
                tags += where;
            }
        }
        summary += "; tags on the ground:" + (tags.empty() ? std::string(" none") : tags);
    }
    return summary + "; army:" + (friends.empty() ? " none" : friends) +
           "; enemies:" + (enemies.empty() ? " none" : enemies);
}

}  // namespace

Autopilot::Autopilot(std::vector<AutopilotStep> steps, std::shared_ptr<const ISaveStore> store)
    : steps_(std::move(steps)), store_(std::move(store)) {
    // The callback holds `this`, so the autopilot must stay where it was built for as long as the
    // tally can call it.
    tally_.Watch("LevelSuccess", [this] { ReportWin(); });
    // Signal names are checked before the first step, so an unknown one stops the run at once
    // instead of after a long wait. Once Fail has set failure_, finished() is true from the start.
    for (const AutopilotStep& step : steps_) {
        if (step.until.kind == AutopilotCondition::Kind::After && !SignalTally::Knows(step.until.signal)) {
            Fail(step, "the level raises no signal called " + step.until.signal);
            return;
        }
    }
}

void Autopilot::BeforeFrame() {
    tally_.Follow();
    hint_.Follow();
    // Holding the pointer keeps the last level's object alive, so a new one cannot get the same
    // address and pass for it. While there is no level nothing changes, and the start time stays
    // until the next level appears.
    if (auto level = RunningGame::Level(); level && level != levelInPlay_) {
        levelInPlay_ = std::move(level);
        levelStartTime_ = Time::time();
    }
    // Steps that need no frame finish within one call, so a focus-loss, a clock move and a
    // focus-gain can all pass before the same frame. Most failures come back as done too, and
    // finished() then ends the loop.
    while (!finished()) {
        const AutopilotStep& step = steps_[next_];
        // Begin runs once for a step, even when the step takes many frames; the flag is cleared
        // below only when the step is done.
        if (!std::exchange(begun_, true)) {
            Begin(step);
        }
        if (!Advance(step)) {
            return;
        }
        begun_ = false;
        ++next_;
    }
}

void Autopilot::Begin(const AutopilotStep& step) {
    std::printf("stormvale: autopilot: frame %lld: %s: %s\n", static_cast<long long>(Time::frameCount()),
                StepPlace(step).c_str(), step.text.c_str());
    framesInStep_ = 0;
    // Only signals raised from here on count: with 3 so far, the condition holds at the 4th.
    signalCountAtBegin_ = step.until.kind == AutopilotCondition::Kind::After ? tally_.Count(step.until.signal) : 0;
}

bool Autopilot::Advance(const AutopilotStep& step) {
    using Action = AutopilotStep::Action;
    const bool timeOnly = step.action == Action::Wait && step.until.kind == AutopilotCondition::Kind::None;
    if (timeOnly && inBackground_) {
        // The phone lies in a pocket: real time passes, the game runs no frame.
        Engine::PassTimeWithoutFrames(step.seconds);
        return true;
    }
    // A plain timed wait in the background has returned above, so the waits refused here are those
    // for a condition. The actions not named here do their work in one call and may run in the
    // background.
    const bool needsFrames = step.action == Action::Walk || step.action == Action::Wait || step.action == Action::Tap;
    if (needsFrames && inBackground_) {
        Fail(step, "the game is in the background (focus-loss) and runs no frame before a focus-gain");
        return true;
    }
    bool done = false;
    switch (step.action) {
        case Action::Walk:
            done = Walk(step);
            break;
        case Action::Wait:
            // 2.5 s gives 150.5, cut to 150 frames; the added half rounds to the nearest frame. A
            // wait of 0 s is done at once, without a frame.
            done = step.until.kind == AutopilotCondition::Kind::None
                       ? framesInStep_ >= static_cast<std::int64_t>(step.seconds * kFramesPerSecond + 0.5f)
                       : Holds(step.until);
            break;
        case Action::FocusLoss:
            // No focus or pause event is sent here: quit_ ends the script, and the owner learns of
            // it through quitRequested().
            if (step.quit) {
                quit_ = true;  // the game closes as a phone does: focus loss, then quit
            } else if (!inBackground_) {
                // A phone loses the focus first, then pauses the game.
                Lifecycle::SendApplicationFocus(false);
                Lifecycle::SendApplicationPause(true);
                inBackground_ = true;
            }
            return true;
        case Action::FocusGain:
            if (!inBackground_) {
                Fail(step, "the game is not in the background (no focus-loss before)");
            } else {
                // The reverse of the order at focus-loss: the pause ends first, then the focus
                // returns.
                Lifecycle::SendApplicationPause(false);
                Lifecycle::SendApplicationFocus(true);
                inBackground_ = false;
            }
            return true;
        case Action::Clock:
            if (!clock_) {
                Fail(step, "this run has no game clock to move");
            } else {
                clock_->MoveOn(step.clockMilliseconds);
            }
            return true;
        case Action::StateOut: {
            std::string error;
            // The store is tested first because the same condition dereferences it. The clock may
            // be missing, and a null pointer is then passed on.
            if (!store_ || !WritePlayState(step.path, *store_, clock_.get(), error)) {
                Fail(step, store_ ? error : "there is no save store to write out");
            }
            return true;
        }
        case Action::Screenshot: {
            // The reason is filled in beforehand, because without a capture function nothing else
            // would set it.
            std::string error = "a headless run has no frame to capture";
            if (!capture_ || !capture_(step.path, error)) {
                Fail(step, error);
            }
            return true;
        }
        case Action::Campaign:
            ReportCampaign(step);
            return true;
        case Action::TapNotification:
            TapNotification(step);
            return true;
        case Action::Tap:
            done = Tap(step);
            break;
    }
    if (done) {
        return true;
    }
    // Counts the tries that did not succeed. With a limit of 1 s, 60 of them may pass and the 61st
    // fails the step. `done` is tested before this, so a step that succeeds on that last try still
    // counts as done.
    if (++framesInStep_ > static_cast<std::int64_t>(step.limitSeconds * kFramesPerSecond)) {
        // A walk may still hold the stick, which would otherwise stay pressed after the script has
        // stopped.
        StickFinger::Lift();
        const std::string within = std::to_string(static_cast<int>(step.limitSeconds)) + " s";
        // A tap gives the reason of its last try, such as a covered button, which tells more than
        // the time alone.
        Fail(step, step.action == Action::Tap ? untappable_ + " after " + within : "not done within " + within);
    }
    // After a failure this is false as well: BeforeFrame returns, and on its next call finished()
    // is already true.
    return false;
}

bool Autopilot::Walk(const AutopilotStep& step) {
    const std::optional<Vector3> soldier = SoldierPosition();
    // The target is asked for only when the soldier has a position, because the tags and enemy
    // cases of TargetPosition dereference it.
    const std::optional<Vector3> target = soldier ? TargetPosition(step.target) : std::nullopt;
    bool arrived = false;
    if (soldier && target) {
        Vector3 delta = *target - *soldier;
        // Only the distance along the ground counts: an offset of 0.6, 5, 0.8 measures 1.0 and has
        // arrived when `within` is 1.5.
        delta.y = 0.0f;
        arrived = delta.magnitude() <= step.within;
        if (!arrived) {
            StickFinger::Steer(StickFinger::AxisFor(delta));
            steering_ = true;
        }
    }
    // With an until condition, arriving does not end the step. The soldier stands at the target,
    // and walks again should it move away, until the condition holds.
    const bool done = step.until.kind == AutopilotCondition::Kind::None ? arrived : Holds(step.until);
    // The finger is lifted on arrival, at the end of the step or when the target is gone. The flag
    // is cleared together with the lift, so later frames do not lift it again.
    if ((done || arrived || !target) && std::exchange(steering_, false)) {
        StickFinger::Lift();
    }
    return done;
}

bool Autopilot::Tap(const AutopilotStep& step) {
    Vector2 at;
    // Kept in a member so that Advance can quote it when the limit passes. Until then, returning
    // false means another try before the next frame.
    untappable_ = Untappable(step.path, at);
    if (!untappable_.empty()) {
        return false;
    }
    UIDriver::Tap(at);
    return true;
}

// Asked anew on each try. A missing model means "not yet" and not a failure, so a wait may begin
// before its level exists; the closed screen is the exception, as it holds without a screen model.
bool Autopilot::Holds(const AutopilotCondition& condition) const {
    using Kind = AutopilotCondition::Kind;
    switch (condition.kind) {
        case Kind::None:
            return true;
        case Kind::After:
            return tally_.Count(condition.signal) > signalCountAtBegin_;
        case Kind::BuildingLevel: {
            const auto hq = RunningGame::FromLevel<IRuntimeHqModel>();
            const auto building = hq ? hq->GetBuildingByType(condition.building) : nullptr;
            // At least, not exactly: a wait for level 2 also holds at level 3.
            return building && building->buildingStatsVo.buildingLevel >= condition.amount;
        }
        case Kind::StackCount:
        case Kind::StackFull: {
            const auto hq = RunningGame::FromLevel<IRuntimeHqModel>();
            // Casting a null pointer gives null, so a missing building and one that is no stack
            // both end in the check below.
            const auto stack = std::dynamic_pointer_cast<UnitStackBuildingVo>(
                hq ? hq->GetBuildingByType(condition.building) : nullptr);
            if (!stack) {
                return false;
            }
            // The script reader refuses negative counts, so a count from a script keeps its value
            // when it becomes unsigned.
            const std::size_t wanted = static_cast<std::size_t>(
                condition.kind == Kind::StackFull ? stack->GetUnitCountLevelClamped() : condition.amount);
            return StackedUnits(*stack) >= wanted;
        }
        case Kind::Wallet: {
            const auto player = RunningGame::FromLevel<IPlayerModel>();
            return player && player->PlayerCurrency() &&
                   player->PlayerCurrency()->GetCurrency(condition.currency) >= condition.amount;
        }
        case Kind::Section: {
            const auto level = RunningGame::FromLevel<IRuntimeLevelDataModel>();
            return level && level->runtimeLevelDataVo() &&
                   level->runtimeLevelDataVo()->currentSectionIndex >= condition.amount;
        }
        case Kind::NoTags: {
            const std::optional<Vector3> soldier = SoldierPosition();
            // Without a soldier the condition does not hold, so a level that is still loading does
            // not pass for one cleared of tags.
            return soldier && !NearestTag(*soldier);
        }
        case Kind::Idle: {
            const auto game = RunningGame::FromLevel<IGameModel>();
            return game && game->Status() && game->Status()->Value() == GameStatus::ON_IDLE;
        }
        case Kind::ScreenOpen:
            return ScreenOpen(condition.signal);
        case Kind::ScreenClosed:
            return !ScreenOpen(condition.signal);
    }
    return false;
}

void Autopilot::ReportWin() const {
    const auto player = RunningGame::FromLevel<IPlayerModel>();
    const auto levels = RunningGame::FromLevel<ILevelConfigDataModel>();
    const auto data = RunningGame::FromLevel<IRuntimeLevelDataModel>();
    // The player and the level list are needed to name the level. The values read below fall back
    // to 0 instead.
    if (!player || !levels) {
        return;
    }
    const int index = player->GetIndexDynamic();
    const int sections = data && data->runtimeLevelDataVo() ? data->runtimeLevelDataVo()->sectionCount() : 0;
    const int tags = player->PlayerCurrency() ? player->PlayerCurrency()->GetCurrency(CurrencyType::DOG_TAG_GREY) : 0;
    // The time runs from the first BeforeFrame that saw this level, not from the start of the
    // script.
    std::printf("level %d %s won: sections %d, game time %.1f s, deaths %d, tags %d\n", index,
                levels->GetLevelCycled(index).levelId.c_str(), sections, Time::time() - levelStartTime_,
                static_cast<int>(player->deathCount()), tags);
}

// The device shows what has fallen due on its clock (it does so in the background too), then
// the person taps the notice of that intent.
void Autopilot::TapNotification(const AutopilotStep& step) {
    // The cast gives null when the run uses some other notification service, and the step then
    // fails.
    auto* device = dynamic_cast<LocalNotificationsSdk*>(&Sdk::notifications());
    if (device == nullptr) {
        Fail(step, "this run's notifications cannot be tapped");
        return;
    }
    // Must come before the tap: a clock step may just have made a notice due, with no frame since
    // then.
    device->ShowDue();
    if (!device->TapIntent(step.intent)) {
        Fail(step, "no notification with the intent '" + step.intent + "' is shown");
    }
}

void Autopilot::ReportCampaign(const AutopilotStep& step) {
    const auto player = RunningGame::FromApp<IPlayerModel>();
    const int length = CampaignLength();
    // The index is capped at the campaign's length, so 12 in a pack of 10 levels reports 10 of 10.
    // An index of 7 prints "7 of 10 won" and fails the step with 3 levels left.
    const int won = std::min(player ? static_cast<int>(player->loadLevelIndex()) : 0, length);
    std::printf("campaign: %d of %d won\n", won, length);
    if (won < length) {
        Fail(step, std::to_string(length - won) + " of the campaign's levels are not won");
    }
}

// Only records the failure, so the caller still has to leave the step. The field is described at
// once, before another frame can change it.
void Autopilot::Fail(const AutopilotStep& step, const std::string& why) {
    failure_ = StepPlace(step) + " (" + step.text + "): " + why;
    fieldAtFailure_ = FieldSummary();
}

std::optional<Vector3> Autopilot::SoldierPosition() const {
    const auto units = RunningGame::FromLevel<IRuntimeUnitModel>();
    const auto player = units ? units->GetPlayer() : nullptr;
    if (!player || !player->gameObjectRef) {
        return std::nullopt;
    }
    return player->gameObjectRef->transform()->position();
}

// The caller makes sure that the soldier has a position, as Walk does. An empty result means there
// is no such target now; Walk then stops steering and tries again until the limit.
std::optional<Vector3> Autopilot::TargetPosition(const AutopilotTarget& target) const {
    switch (target.kind) {
        case AutopilotTarget::Kind::Building:
            return BuildingOfType(target.building, false, InteractableType::NONE);
        case AutopilotTarget::Kind::Zone:
            return BuildingOfType(target.building, true, target.zone);
        case AutopilotTarget::Kind::Flag:
            return EnemyFlag();
        case AutopilotTarget::Kind::Army:
            return ArmyMiddle();
        case AutopilotTarget::Kind::Tags:
            return NearestTag(*SoldierPosition());
        case AutopilotTarget::Kind::Enemy:
            return NearestEnemy(*SoldierPosition());
        case AutopilotTarget::Kind::Hint:
            return hint_.Position();
    }
    return std::nullopt;
}

}  // namespace sv
