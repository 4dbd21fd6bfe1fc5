#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sv {

// What a tester can do with one option of a page.
enum class OptionKind { ReadOnly, Bool, Int, Float, Text, Action };

// A value shown or entered in the console; std::monostate for actions.
using OptionValue = std::variant<std::monostate, bool, int, float, std::string>;

struct OptionRange {
    double min = 0.0;
    double max = 0.0;
};

// One line of a page: a read-out, an editable value or a button.
struct OptionDescriptor {
    std::string name;
    std::string category;  // empty: shown without a category
    OptionKind kind = OptionKind::Action;
    std::function<OptionValue()> get;                // every kind but actions
    std::function<void(const OptionValue&)> set;     // editable kinds
    std::function<void()> run;                       // actions
    std::optional<OptionRange> range;                // ints and floats

    static OptionDescriptor ReadOnly(std::string name, std::string category,
                                     std::function<OptionValue()> get);
    static OptionDescriptor Bool(std::string name, std::string category,
                                 std::function<bool()> get, std::function<void(bool)> set);
    static OptionDescriptor Int(std::string name, std::string category, std::function<int()> get,
                                std::function<void(int)> set,
                                std::optional<OptionRange> range = std::nullopt);
    static OptionDescriptor Float(std::string name, std::string category,
                                  std::function<float()> get, std::function<void(float)> set,
                                  std::optional<OptionRange> range = std::nullopt);
    static OptionDescriptor Text(std::string name, std::string category,
                                 std::function<std::string()> get,
                                 std::function<void(const std::string&)> set);
    static OptionDescriptor Action(std::string name, std::string category,
                                   std::function<void()> run);
};

// A page of the console: a named, ordered list of options.
class IOptionContainer {
public:
    virtual ~IOptionContainer() = default;
    virtual std::string ContainerName() const = 0;
    virtual std::vector<OptionDescriptor> Options() = 0;
};

// A page whose values change behind the console's back announces which one changed, so the
// console re-reads just that line.
class INotifyPropertyChanged {
public:
    using Handler = std::function<void(const void* sender, const std::string& propertyName)>;
    using Token = int;

    virtual ~INotifyPropertyChanged() = default;
    virtual Token AddPropertyChanged(Handler handler) = 0;
    virtual void RemovePropertyChanged(Token token) = 0;
    virtual void OnPropertyChanged(const std::string& propertyName) = 0;
};

// The developer options console: option pages a tester (or a test) reads, sets and presses by
// name. It keeps the value it last showed of every option; a page is read when added, a line
// again after it is set or announced as changed. Disabled (the release default) it lists
// nothing and every call is a quiet no-op.
class OptionsConsole {
public:
    static bool enabled();
    static void SetEnabled(bool enabled);

    // A page added twice is listed once.
    static void AddOptionContainer(std::shared_ptr<IOptionContainer> page);
    static void RemoveOptionContainer(const std::shared_ptr<IOptionContainer>& page);
    static std::vector<std::shared_ptr<IOptionContainer>> Pages();
    static bool IsListed(const IOptionContainer& page);

    // Runs the action `option` of the page named `page`; false when there is none.
    static bool Press(const std::string& page, const std::string& option);
    // Enters a value the way the console's editor would: ints and floats are clamped to their
    // range; false for unknown options, read-only lines, actions and values of another type.
    static bool Set(const std::string& page, const std::string& option, const OptionValue& value);
    // The value the console shows now.
    static std::optional<OptionValue> Shown(const std::string& page, const std::string& option);
    // Re-reads one line of a listed page.
    static void NotifyPropertyChanged(const IOptionContainer& page,
                                      const std::string& propertyName);

    // Every listed page as text: "[page]" then "  category/name (kind) = value" per line.
    static std::string Describe();
    static std::string Format(const OptionValue& value);

    static void Reset();
};

}  // namespace sv
