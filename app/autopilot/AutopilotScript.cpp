#include "app/autopilot/AutopilotScript.h"

#include "game/data/enums/InteractableType.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>

#include "platform/store/EnumTable.h"

namespace sv {
namespace {

// The words of one line, read left to right; every failure names the line.
class LineReader {
public:
    LineReader(std::string_view line, int number) : number_(number) {
        std::istringstream words{std::string(line)};
        for (std::string word; words >> word;) {
            words_.push_back(word);
        }
    }

    bool empty() const { return words_.empty(); }
    bool AtEnd() const { return next_ == words_.size(); }
    std::string_view Peek() const { return AtEnd() ? std::string_view{} : words_[next_]; }
    std::string Take(std::string_view what) {
        if (AtEnd()) {
            Fail("expected " + std::string(what));
        }
        return words_[next_++];
    }
    bool TakeIf(std::string_view word) {
        if (Peek() != word) {
            return false;
        }
        ++next_;
        return true;
    }
    int TakeCount(std::string_view what) {
        const std::string word = Take(what);
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size() || value < 0) {
            Fail("'" + word + "' is not a whole number (" + std::string(what) + ")");
        }
        return value;
    }
    float TakeSeconds(std::string_view what) {
        const std::string word = Take(what);
        std::size_t used = 0;
        float value = -1.0f;
        try {
            value = std::stof(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // "inf" would make a wait, or a step's limit, that never ends.
        if (used != word.size() || !(value >= 0.0f && std::isfinite(value))) {
            Fail("'" + word + "' is not a number of " + std::string(what));
        }
        return value;
    }
    template <class E>
    E TakeEnum(std::string_view what) {
        const std::string word = Take(what);
        const std::optional<E> value = Enum<E>::Parse(word);
        if (!value) {
            Fail("'" + word + "' is not a " + std::string(what));
        }
        return *value;
    }
    [[noreturn]] void Fail(const std::string& why) const {
        throw AutopilotScriptError("line " + std::to_string(number_) + ": " + why);
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    int number_;
};

AutopilotTarget ReadTarget(LineReader& reader) {
    const std::string word = reader.Take("a target");
    AutopilotTarget target;
    if (word == "flag") {
        target.kind = AutopilotTarget::Kind::Flag;
    } else if (word == "army") {
        target.kind = AutopilotTarget::Kind::Army;
    } else if (word == "tags") {
        target.kind = AutopilotTarget::Kind::Tags;
    } else if (word == "hint") {
        target.kind = AutopilotTarget::Kind::Hint;
    } else if (word == "enemy") {
        target.kind = AutopilotTarget::Kind::Enemy;
    } else if (word == "zone") {
        const std::string type = reader.Take("a building type");
        const auto building = Enum<BuildingType>::Parse(type);
        if (!building) {
            reader.Fail("'" + type + "' is not a building type");
        }
        target.kind = AutopilotTarget::Kind::Zone;
        target.building = *building;
        if (const auto zone = Enum<InteractableType>::Parse(reader.Peek())) {
            reader.Take("a zone type");
            target.zone = *zone;
        }
    } else if (const auto building = Enum<BuildingType>::Parse(word)) {
        target.building = *building;
    } else {
        reader.Fail("'" + word + "' is no target (a building type, zone and a building type, flag, army, tags, enemy or hint)");
    }
    return target;
}

AutopilotCondition ReadCondition(LineReader& reader) {
    using Kind = AutopilotCondition::Kind;
    AutopilotCondition condition;
    const std::string word = reader.Take("a condition");
    if (word == "after") {
        condition.kind = Kind::After;
        condition.signal = reader.Take("a signal name");
    } else if (word == "level") {
        condition.kind = Kind::BuildingLevel;
        condition.building = reader.TakeEnum<BuildingType>("building type");
        condition.amount = reader.TakeCount("building level");
    } else if (word == "stack") {
        condition.building = reader.TakeEnum<BuildingType>("building type");
        if (reader.TakeIf("full")) {
            condition.kind = Kind::StackFull;
        } else {
            condition.kind = Kind::StackCount;
            condition.amount = reader.TakeCount("unit count");
        }
    } else if (word == "wallet") {
        condition.kind = Kind::Wallet;
        condition.currency = reader.TakeEnum<CurrencyType>("currency type");
        condition.amount = reader.TakeCount("amount");
    } else if (word == "section") {
        condition.kind = Kind::Section;
        condition.amount = reader.TakeCount("section index");
    } else if (word == "no-tags") {
        condition.kind = Kind::NoTags;
    } else if (word == "idle") {
        condition.kind = Kind::Idle;
    } else if (word == "screen" || word == "closed") {
        condition.kind = word == "screen" ? Kind::ScreenOpen : Kind::ScreenClosed;
        condition.signal = reader.Take("a screen key");
    } else {
        reader.Fail("'" + word + "' is no condition");
    }
    return condition;
}

// The optional clauses after a walk or a wait, in any order.
void ReadClauses(LineReader& reader, AutopilotStep& step, bool walking) {
    while (!reader.AtEnd()) {
        if (reader.TakeIf("until")) {
            step.until = ReadCondition(reader);
        } else if (reader.TakeIf("limit")) {
            step.limitSeconds = reader.TakeSeconds("seconds");
        } else if (walking && reader.TakeIf("within")) {
            step.within = reader.TakeSeconds("metres");
        } else {
            reader.Fail("unexpected '" + std::string(reader.Peek()) + "'");
        }
    }
}

AutopilotStep ReadStep(LineReader& reader) {
    AutopilotStep step;
    const std::string action = reader.Take("an action");
    if (action == "walk") {
        step.action = AutopilotStep::Action::Walk;
        step.target = ReadTarget(reader);
        ReadClauses(reader, step, true);
    } else if (action == "wait") {
        step.action = AutopilotStep::Action::Wait;
        if (reader.Peek() == "until") {
            ReadClauses(reader, step, false);
        } else {
            step.seconds = reader.TakeSeconds("seconds");
            step.limitSeconds = step.seconds + 1.0f;
        }
    } else if (action == "focus-loss") {
        step.action = AutopilotStep::Action::FocusLoss;
        step.quit = reader.TakeIf("quit");
    } else if (action == "state-out" || action == "screenshot") {
        step.action = action == "state-out" ? AutopilotStep::Action::StateOut : AutopilotStep::Action::Screenshot;
        step.path = reader.Take("a file path");
    } else if (action == "campaign") {
        step.action = AutopilotStep::Action::Campaign;
    } else if (action == "tap") {
        step.action = AutopilotStep::Action::Tap;
        step.path = reader.Take("an object path");
        if (reader.TakeIf("limit")) {
            step.limitSeconds = reader.TakeSeconds("seconds");
        }
    } else {
        reader.Fail("'" + action + "' is no action (walk, wait, tap, screenshot, campaign, focus-loss, state-out)");
    }
    if (!reader.AtEnd()) {
        reader.Fail("unexpected '" + std::string(reader.Peek()) + "'");
    }
    return step;
}

}  // namespace

std::vector<AutopilotStep> ParseAutopilotScript(std::string_view text) {
    std::vector<AutopilotStep> steps;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        LineReader reader(line, number);
        if (reader.empty()) {
            continue;
        }
        AutopilotStep step = ReadStep(reader);
        step.line = number;
        const std::size_t first = line.find_first_not_of(" \t");
        step.text = std::string(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace sv
