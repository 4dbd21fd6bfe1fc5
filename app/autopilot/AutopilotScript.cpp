/*
 * Turns script text into the list of steps that the autopilot plays. ScriptReader cuts the text
 * into lines, drops the comments and hands each line to a LineReader, whose words ReadStep and its
 * helpers take from left to right. An include line reads the other script on the spot with the
 * same ScriptReader, so the steps end up in one list in playing order. The first mistake throws an
 * AutopilotScriptError, and no steps are returned.
 */
#include "app/autopilot/AutopilotScript.h"

#include "game/data/enums/InteractableType.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/store/EnumTable.h"

namespace sv {
namespace {

// The words of one line, read left to right; every failure names the line.
class LineReader {
public:
    // Words are split at white space and there is no quoting, so a path or key with a space in it
    // cannot be written.
    LineReader(std::string_view line, int number) : number_(number) {
        std::istringstream words{std::string(line)};
        for (std::string word; words >> word;) {
            words_.push_back(word);
        }
    }

    bool empty() const { return words_.empty(); }
    bool AtEnd() const { return next_ == words_.size(); }
    // Empty at the end of the line, so callers can compare it with a word without asking AtEnd
    // first. The view points into words_, which stays unchanged after the constructor.
    std::string_view Peek() const { return AtEnd() ? std::string_view{} : words_[next_]; }
    std::string Take(std::string_view what) {
        if (AtEnd()) {
            Fail("expected " + std::string(what));
        }
        return words_[next_++];
    }
    // A word that differs is left in place, so the caller can try it against the next one.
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
        // The whole word has to be used up: "12x" stops before its end, "+3" fails at the sign,
        // and a number too large for an int comes back as an error. "-1" does parse and is refused
        // for being negative.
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
            // stof stops at the first character it cannot use, so "1.5s" uses 3 of 4 characters
            // and is refused below. When it throws, `used` is 0, which no word's length equals.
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
    // "+N" with an optional unit (s, m, h or d; seconds without one), in milliseconds.
    std::int64_t TakeClockMove() {
        const std::string word = Take("a clock move (+N with s, m, h or d)");
        std::string_view number(word);
        double unit = 1000.0;
        if (!number.empty()) {
            // The letter is cut off and only sets the factor: "+1.5h" is 1.5 * 3600000 = 5400000
            // ms, and "+90" is 90000 ms.
            switch (number.back()) {
                case 's': unit = 1000.0; number.remove_suffix(1); break;
                case 'm': unit = 60.0 * 1000.0; number.remove_suffix(1); break;
                case 'h': unit = 3600.0 * 1000.0; number.remove_suffix(1); break;
                case 'd': unit = 86400.0 * 1000.0; number.remove_suffix(1); break;
                default: break;
            }
        }
        double value = -1.0;
        // Without the plus sign, or with nothing after it as in "+s", the value stays -1 and the
        // move is refused, so a script cannot turn the clock back.
        const bool signedForward = number.size() > 1 && number.front() == '+';
        if (signedForward) {
            number.remove_prefix(1);
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (error != std::errc{} || end != number.data() + number.size()) {
                value = -1.0;
            }
        }
        // Ten years at most: a clock moved further is a typing slip.
        constexpr double kLongestMove = 3650.0 * 86400.0 * 1000.0;
        const double milliseconds = value * unit;
        // Written as negated comparisons so that a NaN, for which both are false, is refused too.
        if (!(value >= 0.0) || !(milliseconds <= kLongestMove)) {
            Fail("'" + word + "' is not a clock move (+N with s, m, h or d)");
        }
        return static_cast<std::int64_t>(milliseconds + 0.5);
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
    // Does not return, so callers may use a parsed value right after the check that calls this.
    [[noreturn]] void Fail(const std::string& why) const { throw Error(why); }
    // Builds the error without throwing it, for Include, which puts the file name in front first.
    AutopilotScriptError Error(const std::string& why) const {
        return AutopilotScriptError("line " + std::to_string(number_) + ": " + why);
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
        // The zone type is optional: a word that is none, such as "within", stays unread for the
        // clauses that follow.
        if (const auto zone = Enum<InteractableType>::Parse(reader.Peek())) {
            reader.Take("a zone type");
            target.zone = *zone;
        }
    } else if (const auto building = Enum<BuildingType>::Parse(word)) {
        // The kind is not set here, so the default in AutopilotTarget has to be the building.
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
        // Any word passes here; the constructor of Autopilot checks that it names a known signal.
        condition.signal = reader.Take("a signal name");
    } else if (word == "level") {
        condition.kind = Kind::BuildingLevel;
        condition.building = reader.TakeEnum<BuildingType>("building type");
        condition.amount = reader.TakeCount("building level");
    } else if (word == "stack") {
        condition.building = reader.TakeEnum<BuildingType>("building type");
        // Tried before the number, because TakeCount would refuse the word.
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
        // The `signal` field carries the screen's key for these two kinds.
        condition.signal = reader.Take("a screen key");
    } else {
        reader.Fail("'" + word + "' is no condition");
    }
    return condition;
}

// The optional clauses after a walk or a wait, in any order.
void ReadClauses(LineReader& reader, AutopilotStep& step, bool walking) {
    // A clause may appear twice, and the later one then replaces the earlier.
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
        // "until" has to be the first word of a conditional wait, with any limit after it; another
        // first word is read as a number of seconds.
        if (reader.Peek() == "until") {
            ReadClauses(reader, step, false);
        } else {
            step.seconds = reader.TakeSeconds("seconds");
            // One second more than the wait, so the limit cannot cut it short: a wait of 2 s is
            // done after 120 frames, and its limit lies at 180.
            step.limitSeconds = step.seconds + 1.0f;
        }
    } else if (action == "focus-loss") {
        step.action = AutopilotStep::Action::FocusLoss;
        step.quit = reader.TakeIf("quit");
    } else if (action == "focus-gain") {
        step.action = AutopilotStep::Action::FocusGain;
    } else if (action == "clock") {
        step.action = AutopilotStep::Action::Clock;
        step.clockMilliseconds = reader.TakeClockMove();
    } else if (action == "state-out" || action == "screenshot") {
        step.action = action == "state-out" ? AutopilotStep::Action::StateOut : AutopilotStep::Action::Screenshot;
        step.path = reader.Take("a file path");
    } else if (action == "campaign") {
        step.action = AutopilotStep::Action::Campaign;
    } else if (action == "tap-notification") {
        step.action = AutopilotStep::Action::TapNotification;
        step.intent = reader.Take("a notification's intent");
    } else if (action == "tap") {
        step.action = AutopilotStep::Action::Tap;
        step.path = reader.Take("an object path");
        if (reader.TakeIf("limit")) {
            step.limitSeconds = reader.TakeSeconds("seconds");
        }
    } else {
        reader.Fail("'" + action + "' is no action (walk, wait, tap, screenshot, campaign, focus-loss, focus-gain, clock, tap-notification, state-out)");
    }
    // Catches words left over after the actions that read no clauses, as in "campaign now".
    if (!reader.AtEnd()) {
        reader.Fail("unexpected '" + std::string(reader.Peek()) + "'");
    }
    return step;
}

// A script's error, named by the file it is in (none for a script given as text).
AutopilotScriptError InFile(const std::string& file, const AutopilotScriptError& error) {
    return file.empty() ? error : AutopilotScriptError(file + ": " + error.what());
}

// The text of a script file, or nullopt when it cannot be read.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // With an empty file this sets the failure on `text` and not on `in`, so the file counts as an
    // empty script and not as unreadable.
    text << in.rdbuf();
    return in ? std::optional<std::string>(text.str()) : std::nullopt;
}

// One name for a file however a script spells its path.
std::string Identity(const std::filesystem::path& path) {
    std::error_code ignored;
    // Resolves links and dots in the path. With the error code passed in, a file system error does
    // not throw.
    return std::filesystem::weakly_canonical(path, ignored).string();
}

// Reads a script and, in place of their include lines, the scripts it includes. `chain`
// holds the files being read, outermost first (by Identity), so that a script that includes itself is caught.
class ScriptReader {
public:
    explicit ScriptReader(std::vector<std::string> chain) : chain_(std::move(chain)) {}

    // `file` names the script in errors; `stepFile` in its steps (empty for the outermost one,
    // which the command line names).
    void Read(std::string_view text, const std::optional<std::filesystem::path>& folder, const std::string& file,
              const std::string& stepFile) {
        int number = 0;
        while (!text.empty()) {
            // Blank and comment lines are counted too, so the number matches the file. An included
            // script starts again from 1.
            ++number;
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            // The sign starts a comment even in the middle of a word, so no path or key can
            // contain it.
            if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
                line = line.substr(0, comment);
            }
            LineReader reader(line, number);
            if (reader.empty()) {
                continue;
            }
            if (reader.Peek() == "include") {
                // Kept outside the try below, because Include already names the file in its errors
                // and InFile would add a second name.
                Include(reader, folder, file);
                continue;
            }
            AutopilotStep step;
            try {
                step = ReadStep(reader);
            } catch (const AutopilotScriptError& e) {
                throw InFile(file, e);
            }
            step.line = number;
            step.file = stepFile;
            const std::size_t first = line.find_first_not_of(" \t");
            // The line without its indent, comment and line ending: "  walk flag  # go" becomes
            // "walk flag". There is a word on the line, so `first` is a valid position.
            step.text = std::string(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
            steps_.push_back(std::move(step));
        }
    }

    // Leaves the reader without its steps, so it is called once, after the reading.
    std::vector<AutopilotStep> TakeSteps() { return std::move(steps_); }

private:
    void Include(LineReader& reader, const std::optional<std::filesystem::path>& folder, const std::string& file) {
        std::string included;
        try {
            reader.Take("include");
            if (!folder) {
                reader.Fail("a script given as text includes nothing");
            }
            // The path is relative to the folder of the including script, not to the working
            // directory; an absolute path replaces the folder.
            included = (*folder / reader.Take("a script file")).lexically_normal().string();
            if (!reader.AtEnd()) {
                reader.Fail("unexpected '" + std::string(reader.Peek()) + "'");
            }
            // Checked before the file is read, or scripts that include each other would recurse
            // without end. If a includes b and b includes a, the chain holds a and b when a turns
            // up again.
            if (std::find(chain_.begin(), chain_.end(), Identity(included)) != chain_.end()) {
                reader.Fail(included + " includes itself");
            }
        } catch (const AutopilotScriptError& e) {
            throw InFile(file, e);
        }
        const std::optional<std::string> text = ReadScriptFile(included);
        if (!text) {
            throw InFile(file, reader.Error("cannot read the autopilot script " + included));
        }
        chain_.push_back(Identity(included));
        // Read works on a view, so `text` has to live until this call returns.
        Read(*text, std::filesystem::path(included).parent_path(), included, included);
        // Taken off again so that a script may be included twice in a row; only an include within
        // itself is refused.
        chain_.pop_back();
    }

    std::vector<AutopilotStep> steps_;
    std::vector<std::string> chain_;
};

}  // namespace

std::string StepPlace(const AutopilotStep& step) {
    return (step.file.empty() ? "" : step.file + " ") + "line " + std::to_string(step.line);
}

std::vector<AutopilotStep> ParseAutopilotScript(std::string_view text) {
    ScriptReader reader({});
    reader.Read(text, std::nullopt, "", "");
    return reader.TakeSteps();
}

std::vector<AutopilotStep> ParseAutopilotScript(std::string_view text, const std::filesystem::path& folder) {
    // The chain starts empty, because the text has no file that an include could lead back to.
    ScriptReader reader({});
    reader.Read(text, folder, "", "");
    return reader.TakeSteps();
}

std::vector<AutopilotStep> LoadAutopilotScript(const std::filesystem::path& path) {
    const std::string file = path.lexically_normal().string();
    const std::optional<std::string> text = ReadScriptFile(path);
    if (!text) {
        throw AutopilotScriptError("cannot read the autopilot script " + file);
    }
    // The script itself opens the chain, so an included script that leads back to it is caught.
    ScriptReader reader({Identity(path)});
    // The file name goes into the errors, while the steps of this outermost script carry none.
    reader.Read(*text, path.parent_path(), file, "");
    return reader.TakeSteps();
}

}  // namespace sv
