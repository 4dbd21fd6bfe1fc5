#pragma once

#ifndef NDEBUG

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sv {

// One button of an option page.
struct OptionAction {
    std::string name;
    std::string category;  // empty: shown without a category
    std::function<void()> run;
};

// A page of the developer options console: named buttons.
class OptionPage {
public:
    virtual ~OptionPage() = default;
    virtual std::string PageName() const = 0;
    virtual std::vector<OptionAction> Actions() = 0;
};

// The developer options console stand-in (debug builds only): a registry of option pages
// whose buttons a tester, or a test, presses by name.
class OptionsConsole {
public:
    // A page added twice is listed once.
    static void AddOptionContainer(std::shared_ptr<OptionPage> page);
    static void RemoveOptionContainer(const std::shared_ptr<OptionPage>& page);
    static std::vector<std::shared_ptr<OptionPage>> Pages();
    // Runs the button `action` of the page `page`; false when there is none.
    static bool Press(const std::string& page, const std::string& action);
    static void Reset();
};

}  // namespace sv

#endif
