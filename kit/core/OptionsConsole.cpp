/*
 * Keeps option pages in one process-wide list, in the order added, and runs their buttons by page
 * and action name. The list shares ownership, so a page stays alive at least until it is removed
 * or the list is reset.
 */
#include "kit/core/OptionsConsole.h"

#ifndef NDEBUG

#include <algorithm>

namespace sv {
namespace {

std::vector<std::shared_ptr<OptionPage>>& Registry() {
    static std::vector<std::shared_ptr<OptionPage>> pages;
    return pages;
}

}  // namespace

void OptionsConsole::AddOptionContainer(std::shared_ptr<OptionPage> page) {
    auto& pages = Registry();
    if (page && std::find(pages.begin(), pages.end(), page) == pages.end()) {
        pages.push_back(std::move(page));
    }
}

void OptionsConsole::RemoveOptionContainer(const std::shared_ptr<OptionPage>& page) {
    std::erase(Registry(), page);
}

std::vector<std::shared_ptr<OptionPage>> OptionsConsole::Pages() {
    return Registry();
}

bool OptionsConsole::Press(const std::string& page, const std::string& action) {
    // Loops over a copy of the list, so an action may add or remove pages while it runs. When two
    // pages share a name, the later one is tried if the earlier has no such runnable button.
    for (const auto& candidate : Pages()) {
        if (candidate->PageName() != page) {
            continue;
        }
        for (const OptionAction& option : candidate->Actions()) {
            if (option.name == action && option.run) {
                option.run();
                return true;
            }
        }
    }
    return false;
}

void OptionsConsole::Reset() {
    Registry().clear();
}

}  // namespace sv

#endif
