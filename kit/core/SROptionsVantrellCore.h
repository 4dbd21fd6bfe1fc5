#pragma once

#ifndef NDEBUG

#include <memory>

#include "kit/core/OptionsConsole.h"

namespace sv {

// The kit's core page of the developer options: the build number, and a delete of every
// stored value that needs five presses.
class SROptionsVantrellCore : public OptionPage {
public:
    static SROptionsVantrellCore& ins();
    static std::shared_ptr<SROptionsVantrellCore> shared();
    // At the after-scene-load stage: prints the build number and adds the page.
    static void Init();

    void PrintInfo();
    void DeleteSave_x5();
    int clickDelete() const { return clickDelete_; }

    std::string PageName() const override { return "SROptionsVantrellCore"; }
    std::vector<OptionAction> Actions() override;

    static void Reset();

private:
    int clickDelete_ = 0;
};

}  // namespace sv

#endif
