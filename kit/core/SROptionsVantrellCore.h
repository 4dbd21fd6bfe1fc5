#pragma once

#ifndef NDEBUG

#include <memory>

#include "platform/sdk/OptionsConsole.h"

namespace sv {

// The kit's core page of the developer options: the build number, and a delete of every
// stored value that needs five presses.
class SROptionsVantrellCore : public IOptionContainer {
public:
    static SROptionsVantrellCore& ins();
    static std::shared_ptr<SROptionsVantrellCore> shared();
    // At the after-scene-load stage: prints the build number and adds the page.
    static void Init();

    void PrintInfo();
    void DeleteSave_x5();
    int clickDelete() const { return clickDelete_; }

    std::string ContainerName() const override { return "SROptionsVantrellCore"; }
    std::vector<OptionDescriptor> Options() override;

    static void Reset();

private:
    int clickDelete_ = 0;
};

}  // namespace sv

#endif
