#pragma once

#ifndef NDEBUG

#include <memory>

#include "platform/sdk/OptionsConsole.h"

namespace sv {

// The kit's services page of the developer options: the A/B panel, the rating popup and the
// ad mediation's own debugger.
class SROptionsVantrell : public IOptionContainer {
public:
    static std::shared_ptr<SROptionsVantrell> shared();
    static void Init();

    void AbPanel();
    void RatePopup();
    void MediationDebugger();

    std::string ContainerName() const override { return "SROptionsVantrell"; }
    std::vector<OptionDescriptor> Options() override;
};

}  // namespace sv

#endif
