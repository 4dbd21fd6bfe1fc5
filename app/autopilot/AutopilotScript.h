#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/enums/BuildingType.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/enums/InteractableType.h"

namespace sv {

// A script the autopilot plays, one step a line ('#' starts a comment):
//   walk TARGET [until CONDITION] [within METRES] [limit SECONDS]
//   wait SECONDS
//   wait until CONDITION [limit SECONDS]
//   focus-loss [quit]
//   focus-gain
//   clock +N[s|m|h|d]
//   tap-notification INTENT
//   state-out PATH
//   tap PATH [limit SECONDS]
//   screenshot PATH
//   campaign                     says how many of the pack's levels are won; fails unless all
//   include FILE                 the steps of that script, FILE named from this script's folder
// TARGET is a building type (TENT, DISPENSER, RANK_AREA, CHARGE_AREA, ...: the zone of it the
// soldier acts on), `flag` (the section's enemy flag), `army` (the middle of the player's
// fighting units), `tags` (the nearest tag on the ground he can pick up), `enemy` (the nearest living enemy),
// `hint` (where the location indicator points: a tutorial's next step) or
// `zone BUILDING_TYPE [ZONE_TYPE]` (the building's own zone even while an upgrade slot shows: a
// charge area still to upgrade; ZONE_TYPE, STORAGE_AREA_WITHDRAW say, picks one of several). CONDITION is one of
//   after SIGNAL                 the level's signal of that name was raised during the step
//   level BUILDING_TYPE N        the building stands at level N or more
//   stack BUILDING_TYPE N|full   the stack holds N units, or as many as it can
//   wallet CURRENCY N            the player carries N or more of the currency
//   section N                    the section of that index or a later one is in play
//   no-tags                      no tag the soldier can pick up lies on the ground (he is full of
//                                the kind of each one left)
//   idle                         the level is idle (no fight, nothing blocking)
//   screen KEY                   the screen of that key ("Game/ChargeButton") is open
//   closed KEY                   no screen of that key is open
// A walk ends on arrival, or when its condition holds; every step fails after its limit
// (120 s of game time unless given). A tap presses and lifts a finger on the middle of the
// object of that path (as --dump-ui names it: "UIRoot/ScreenManager/Layer1/..."), once it is
// there, active and not covered by another; a screenshot saves the window's frame.
// A focus-loss sends the game to the background as a phone does (the focus goes, then the game
// pauses) and no frame runs until the focus-gain that brings it back; `quit` closes it instead.
// Meanwhile a `wait SECONDS` lets that much real time pass with no frame: the clock since launch
// (what the ads count in) and the wall clock move on, the game's own clock does not.
// A clock step moves the wall clock the game reads on by N seconds (minutes, hours, days)
// without running a frame: `clock +3h`, `clock +90` (seconds).
// A tap-notification is the person tapping the device's notification that carries that intent
// ("1": the one-day return notice) once the device has shown what is due on its clock; it
// needs no frame, so it works while the game is in the background, and the next start of the
// game is the one it opens.
struct AutopilotCondition {
    enum class Kind {
        None, After, BuildingLevel, StackCount, StackFull, Wallet, Section, NoTags, Idle, ScreenOpen, ScreenClosed
    };
    Kind kind = Kind::None;
    std::string signal;  // after SIGNAL; the screen key of screen and closed
    BuildingType building = BuildingType::NONE;
    CurrencyType currency = CurrencyType::DOG_TAG_GREY;
    int amount = 0;
};

struct AutopilotTarget {
    enum class Kind { Building, Zone, Flag, Army, Tags, Enemy, Hint };
    Kind kind = Kind::Building;
    BuildingType building = BuildingType::NONE;
    InteractableType zone = InteractableType::NONE;  // of `zone`: which of the building's zones; NONE, the first
};

struct AutopilotStep {
    enum class Action { Walk, Wait, FocusLoss, FocusGain, Clock, StateOut, Tap, Screenshot, Campaign, TapNotification };
    static constexpr float kDefaultLimitSeconds = 120.0f;
    static constexpr float kDefaultArrivalMetres = 0.5f;

    Action action = Action::Wait;
    int line = 0;
    std::string text;  // the line as written, for messages
    AutopilotTarget target;
    AutopilotCondition until;
    float within = kDefaultArrivalMetres;
    float limitSeconds = kDefaultLimitSeconds;
    float seconds = 0.0f;  // wait SECONDS
    bool quit = false;     // focus-loss quit
    std::int64_t clockMilliseconds = 0;  // clock +N: how far the wall clock moves on
    std::string path;      // state-out, tap and screenshot PATH
    std::string intent;    // tap-notification INTENT
    std::string file;      // the included script the step was read from; empty for the script itself
};

// Where a step stands, for messages: "line 3", or "Level1.autopilot line 3" in an included script.
std::string StepPlace(const AutopilotStep& step);

// A script that cannot be read; the message names the line and what is wrong with it.
class AutopilotScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The steps of a script text, in order; throws AutopilotScriptError on the first bad line. A
// text alone includes nothing: only one given the folder its includes are named from, where an
// error in an included script names that script.
std::vector<AutopilotStep> ParseAutopilotScript(std::string_view text);
std::vector<AutopilotStep> ParseAutopilotScript(std::string_view text, const std::filesystem::path& folder);

// The steps of the script file at `path`, its includes named from its folder.
std::vector<AutopilotStep> LoadAutopilotScript(const std::filesystem::path& path);

}  // namespace sv
