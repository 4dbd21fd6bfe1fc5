/*
 * Keeps one process-wide list of option pages, with a snapshot of the last value read from their
 * options, and lets callers find, press and set options by name. Adding a page fills its snapshot
 * and subscribes to its change announcements if it offers them. From then on an entry is read
 * again when the option is set through the console or announced as changed. Descriptors are not
 * cached: a lookup asks the page for them afresh. The shared state has no lock, so calls must not
 * overlap across threads.
 */
#include "platform/sdk/OptionsConsole.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace sv {
namespace {

#ifdef NDEBUG
// With NDEBUG defined the console starts off; SetEnabled can still turn it on at run time, and
// Reset comes back to this default.
constexpr bool kEnabledByDefault = false;
#else
constexpr bool kEnabledByDefault = true;
#endif

// A page on the console together with what the console remembers about it.
struct ListedPage {
    // Shared ownership: a listed page stays alive until it is removed or the console is reset.
    std::shared_ptr<IOptionContainer> page;
    // Keyed by option name, so two options of one page with the same name share an entry, and the
    // one read last wins. Actions have no entry.
    std::map<std::string, OptionValue> shown;
    // Empty for a page that does not implement INotifyPropertyChanged.
    std::optional<INotifyPropertyChanged::Token> notifyToken;
};

struct ConsoleState {
    bool enabled = kEnabledByDefault;
    std::vector<ListedPage> pages;
};

// A function-local static is built on first use, so pages can be added while other files' statics
// are still being initialised.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

// Matches by address, not by name. The result points into the page vector, so adding or removing a
// page can leave it dangling; look the page up again after running code that might do either.
ListedPage* FindListed(const IOptionContainer& page) {
    for (ListedPage& listed : State().pages) {
        if (listed.page.get() == &page) {
            return &listed;
        }
    }
    return nullptr;
}

// The name is asked from the page at the time of the call. Names are not checked for duplicates:
// when two pages share one, the page added first is found.
ListedPage* FindListed(const std::string& name) {
    for (ListedPage& listed : State().pages) {
        if (listed.page->ContainerName() == name) {
            return &listed;
        }
    }
    return nullptr;
}

// Options() returns its list by value, so the match can be moved out without changing the page.
// The first option of that name wins.
std::optional<OptionDescriptor> FindOption(IOptionContainer& page, const std::string& name) {
    for (OptionDescriptor& option : page.Options()) {
        if (option.name == name) {
            return std::move(option);
        }
    }
    return std::nullopt;
}

// An option without a getter is passed over, and an entry it may already have stays as it was.
void ReadOption(ListedPage& listed, const OptionDescriptor& option) {
    if (option.kind != OptionKind::Action && option.get) {
        listed.shown[option.name] = option.get();
    }
}

// Clearing first drops the entries of options the page no longer offers.
void ReadAll(ListedPage& listed) {
    listed.shown.clear();
    for (const OptionDescriptor& option : listed.page->Options()) {
        ReadOption(listed, option);
    }
}

// Does nothing without a token, so a second call is harmless.
void StopListening(ListedPage& listed) {
    if (!listed.notifyToken) {
        return;
    }
    // The two interfaces are unrelated, so this casts across the page object and works only when
    // its class implements both.
    if (auto* notifier = dynamic_cast<INotifyPropertyChanged*>(listed.page.get())) {
        notifier->RemovePropertyChanged(*listed.notifyToken);
    }
    listed.notifyToken.reset();
}

void StartListening(ListedPage& listed) {
    auto* notifier = dynamic_cast<INotifyPropertyChanged*>(listed.page.get());
    if (notifier == nullptr) {
        return;
    }
    // The handler captures a raw pointer because the page stores the handler: a shared pointer in
    // it would make the page own itself and never be freed. It also avoids capturing `listed`,
    // which moves when the page vector grows.
    const IOptionContainer* page = listed.page.get();
    listed.notifyToken = notifier->AddPropertyChanged(
        [page](const void*, const std::string& name) {
            OptionsConsole::NotifyPropertyChanged(*page, name);
        });
}

// The editor's coercion: a value of the option's own type, numbers clamped to the range.
std::optional<OptionValue> Coerce(const OptionDescriptor& option, const OptionValue& value) {
    // Works in double, which holds an int exactly. A range must have min no greater than max, as
    // std::clamp requires; without a range the value passes unchanged.
    const auto clamp = [&](double v) {
        return option.range ? std::clamp(v, option.range->min, option.range->max) : v;
    };
    switch (option.kind) {
        case OptionKind::Bool:
            if (std::holds_alternative<bool>(value)) return value;
            break;
        case OptionKind::Int:
            if (const int* v = std::get_if<int>(&value)) {
                // A fractional bound is truncated towards zero: with a range of 0 to 2.5, an
                // entered 7 clamps to 2.5 and becomes 2.
                return OptionValue{static_cast<int>(clamp(*v))};
            }
            break;
        case OptionKind::Float:
            // NaN would slip through the clamp, since its comparisons are all false, and infinity
            // would reach the setter of an option without a range, so both are refused.
            if (const float* v = std::get_if<float>(&value); v != nullptr && std::isfinite(*v)) {
                return OptionValue{static_cast<float>(clamp(*v))};
            }
            // A whole number is accepted for a float option, 3 becoming 3.0. The reverse does not
            // hold: an int option refuses a float.
            if (const int* v = std::get_if<int>(&value)) {
                return OptionValue{static_cast<float>(clamp(*v))};
            }
            break;
        case OptionKind::Text:
            if (std::holds_alternative<std::string>(value)) return value;
            break;
        case OptionKind::ReadOnly:
        case OptionKind::Action:
            break;
    }
    return std::nullopt;
}

const char* KindName(OptionKind kind) {
    switch (kind) {
        case OptionKind::ReadOnly: return "read-only";
        case OptionKind::Bool: return "bool";
        case OptionKind::Int: return "int";
        case OptionKind::Float: return "float";
        case OptionKind::Text: return "text";
        case OptionKind::Action: return "action";
    }
    return "?";
}

}  // namespace

// With no setter stored, OptionsConsole::Set turns the option down before it looks at the value.
OptionDescriptor OptionDescriptor::ReadOnly(std::string name, std::string category,
                                            std::function<OptionValue()> get) {
    return {std::move(name), std::move(category), OptionKind::ReadOnly, std::move(get), {}, {},
            std::nullopt};
}

// Wraps the typed callbacks in ones that take an OptionValue. std::get throws on a value of
// another type, so a direct caller of `set` must pass a bool; OptionsConsole::Set ensures this
// through Coerce.
OptionDescriptor OptionDescriptor::Bool(std::string name, std::string category,
                                        std::function<bool()> get,
                                        std::function<void(bool)> set) {
    return {std::move(name),
            std::move(category),
            OptionKind::Bool,
            [get = std::move(get)] { return OptionValue{get()}; },
            [set = std::move(set)](const OptionValue& v) { set(std::get<bool>(v)); },
            {},
            std::nullopt};
}

// The range is stored, not enforced here: Coerce applies it, so calling `set` directly bypasses
// the clamp, and a getter may report a value outside it.
OptionDescriptor OptionDescriptor::Int(std::string name, std::string category,
                                       std::function<int()> get, std::function<void(int)> set,
                                       std::optional<OptionRange> range) {
    return {std::move(name),
            std::move(category),
            OptionKind::Int,
            [get = std::move(get)] { return OptionValue{get()}; },
            [set = std::move(set)](const OptionValue& v) { set(std::get<int>(v)); },
            {},
            range};
}

OptionDescriptor OptionDescriptor::Float(std::string name, std::string category,
                                         std::function<float()> get,
                                         std::function<void(float)> set,
                                         std::optional<OptionRange> range) {
    return {std::move(name),
            std::move(category),
            OptionKind::Float,
            [get = std::move(get)] { return OptionValue{get()}; },
            [set = std::move(set)](const OptionValue& v) { set(std::get<float>(v)); },
            {},
            range};
}

OptionDescriptor OptionDescriptor::Text(std::string name, std::string category,
                                        std::function<std::string()> get,
                                        std::function<void(const std::string&)> set) {
    return {std::move(name),
            std::move(category),
            OptionKind::Text,
            [get = std::move(get)] { return OptionValue{get()}; },
            [set = std::move(set)](const OptionValue& v) { set(std::get<std::string>(v)); },
            {},
            std::nullopt};
}

// Without a getter or setter the option gets no snapshot entry and cannot be set; Press is what
// runs it.
OptionDescriptor OptionDescriptor::Action(std::string name, std::string category,
                                          std::function<void()> run) {
    return {std::move(name), std::move(category), OptionKind::Action, {}, {}, std::move(run),
            std::nullopt};
}

bool OptionsConsole::enabled() { return State().enabled; }

void OptionsConsole::SetEnabled(bool enabled) { State().enabled = enabled; }

void OptionsConsole::AddOptionContainer(std::shared_ptr<IOptionContainer> page) {
    // The null test must come before the lookup, which dereferences the page.
    if (!enabled() || page == nullptr || FindListed(*page) != nullptr) {
        return;
    }
    State().pages.push_back(ListedPage{std::move(page), {}, std::nullopt});
    // This reference points into the page vector, so the page's Options() and getters, which run
    // during ReadAll, must not add or remove pages.
    ListedPage& listed = State().pages.back();
    ReadAll(listed);
    StartListening(listed);
}

void OptionsConsole::RemoveOptionContainer(const std::shared_ptr<IOptionContainer>& page) {
    if (!enabled() || page == nullptr) {
        return;
    }
    auto& pages = State().pages;
    const auto it = std::find_if(pages.begin(), pages.end(),
                                 [&](const ListedPage& listed) { return listed.page == page; });
    if (it == pages.end()) {
        return;
    }
    // Other owners may keep the page alive, and its handler would then go on calling into the
    // console for a page no longer listed.
    StopListening(*it);
    pages.erase(it);
}

// Returns a copy that shares ownership, so callers may add or remove pages while they walk it.
std::vector<std::shared_ptr<IOptionContainer>> OptionsConsole::Pages() {
    std::vector<std::shared_ptr<IOptionContainer>> pages;
    pages.reserve(State().pages.size());
    for (const ListedPage& listed : State().pages) {
        pages.push_back(listed.page);
    }
    return pages;
}

bool OptionsConsole::IsListed(const IOptionContainer& page) { return FindListed(page) != nullptr; }

bool OptionsConsole::Press(const std::string& page, const std::string& option) {
    ListedPage* listed = FindListed(page);
    if (listed == nullptr) {
        return false;
    }
    // Hold the page: its action may take it off the console.
    const std::shared_ptr<IOptionContainer> keep = listed->page;
    // The descriptor is the caller's own copy, so its callback outlives whatever the action does
    // to the page's options.
    const std::optional<OptionDescriptor> found = FindOption(*keep, option);
    if (!found || found->kind != OptionKind::Action || !found->run) {
        return false;
    }
    // `listed` may dangle from here on. Values the action changed are not read again; the page has
    // to announce them to update the snapshot.
    found->run();
    return true;
}

bool OptionsConsole::Set(const std::string& page, const std::string& option,
                         const OptionValue& value) {
    ListedPage* listed = FindListed(page);
    if (listed == nullptr) {
        return false;
    }
    const std::shared_ptr<IOptionContainer> keep = listed->page;
    const std::optional<OptionDescriptor> found = FindOption(*keep, option);
    if (!found || !found->set) {
        return false;
    }
    // With a range of 0 to 10, an entered 15 reaches the setter as 10 and the call still returns
    // true.
    const std::optional<OptionValue> entered = Coerce(*found, value);
    if (!entered) {
        return false;
    }
    found->set(*entered);
    // The setter may have removed this page or moved the vector, so the page is looked up again,
    // by address because its name may have changed too.
    if (ListedPage* still = FindListed(*keep)) {
        // Asks the getter rather than storing the entered value, so a setter that adjusts or
        // ignores its input is shown truthfully.
        ReadOption(*still, *found);
    }
    return true;
}

// Answers from the snapshot without calling the getter, so a change that was not announced is not
// seen. Empty for an unlisted page, an unknown option or an action.
std::optional<OptionValue> OptionsConsole::Shown(const std::string& page,
                                                 const std::string& option) {
    const ListedPage* listed = FindListed(page);
    if (listed == nullptr) {
        return std::nullopt;
    }
    const auto it = listed->shown.find(option);
    if (it == listed->shown.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The property name has to equal the option name; other names, and pages not listed, are ignored.
void OptionsConsole::NotifyPropertyChanged(const IOptionContainer& page,
                                           const std::string& propertyName) {
    ListedPage* listed = FindListed(page);
    if (listed == nullptr) {
        return;
    }
    if (const std::optional<OptionDescriptor> option = FindOption(*listed->page, propertyName)) {
        ReadOption(*listed, *option);
    }
}

std::string OptionsConsole::Format(const OptionValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Stands for no value, so it prints as nothing.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                // Ints and floats get fmt's default form, which for a float is the shortest text
                // that reads back the same: 0.1f gives "0.1".
                return fmt::format("{}", v);
            }
        },
        value);
}

// Lines come from the page's current options but values from the snapshot, so an option that
// appeared after the page was read is listed without a value. A float with a range prints as "
// audio/volume (float 0..1) = 0.5".
std::string OptionsConsole::Describe() {
    std::ostringstream out;
    for (const ListedPage& listed : State().pages) {
        out << '[' << listed.page->ContainerName() << "]\n";
        for (const OptionDescriptor& option : listed.page->Options()) {
            out << "  " << (option.category.empty() ? "" : option.category + "/") << option.name
                << " (" << KindName(option.kind);
            if (option.range) {
                out << ' ' << option.range->min << ".." << option.range->max;
            }
            out << ')';
            if (const auto it = listed.shown.find(option.name); it != listed.shown.end()) {
                out << " = " << Format(it->second);
            }
            out << '\n';
        }
    }
    return out.str();
}

// Handlers come off first, while the tokens still exist; pages with other owners would otherwise
// keep them. The fresh state also puts the enabled flag back to its build default.
void OptionsConsole::Reset() {
    for (ListedPage& listed : State().pages) {
        StopListening(listed);
    }
    State() = ConsoleState{};
}

}  // namespace sv
