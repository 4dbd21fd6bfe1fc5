#pragma once

#ifndef NDEBUG

#include <memory>

#include "kit/core/OptionsConsole.h"

namespace sv {

// The kit's services page of the developer options: the A/B panel.
class SROptionsVantrell : public OptionPage {
public:
    static std::shared_ptr<SROptionsVantrell> shared();
    static void Init();

    void AbPanel();

    std::string PageName() const override { return "SROptionsVantrell"; }
    std::vector<OptionAction> Actions() override;
};

}  // namespace sv

#endif
