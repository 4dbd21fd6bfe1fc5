/*
 * Puts kit tools on the developer options console when NDEBUG is not defined: Init hands over the
 * one shared page, whose actions call straight into other modules.
 */
#include "kit/analytics/SROptionsVantrell.h"

#include "kit/notifications/RatePopup.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"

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

void SROptionsVantrell::RatePopup() {
    // Needs the sv:: prefix, since the plain name here means this method.
    sv::RatePopup::Show();
}

void SROptionsVantrell::MediationDebugger() {
    Sdk::ads().ShowMediationDebugger();
}

std::vector<OptionDescriptor> SROptionsVantrell::Options() {
    // The actions capture a bare this; the static pointer in shared() keeps that page alive.
    return {OptionDescriptor::Action("AbPanel", "Vantrell", [this] { AbPanel(); }),
            OptionDescriptor::Action("RatePopup", "Vantrell", [this] { RatePopup(); }),
            OptionDescriptor::Action("MediationDebugger", "Vantrell",
                                     [this] { MediationDebugger(); })};
}

}  // namespace sv

#endif
