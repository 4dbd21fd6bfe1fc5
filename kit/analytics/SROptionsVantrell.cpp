/*
 * Without NDEBUG, adds a page with one action, the A/B panel, to the options console. The action
 * captures this, which stays valid because the static pointer keeps the page alive.
 */
#include "kit/analytics/SROptionsVantrell.h"

#ifndef NDEBUG

#include "kit/analytics/Analytics.h"

namespace sv {

std::shared_ptr<SROptionsVantrell> SROptionsVantrell::shared() {
    static std::shared_ptr<SROptionsVantrell> page = std::make_shared<SROptionsVantrell>();
    return page;
}

void SROptionsVantrell::Init() {
    OptionsConsole::AddOptionContainer(shared());
}

void SROptionsVantrell::AbPanel() {
    Analytics::ShowABTestPanel();
}

std::vector<OptionDescriptor> SROptionsVantrell::Options() {
    return {OptionDescriptor::Action("AbPanel", "Vantrell", [this] { AbPanel(); })};
}

}  // namespace sv

#endif
