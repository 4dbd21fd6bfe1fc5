/*
 * Holds the single shared instance of the kit's debug page and offers its two methods as buttons.
 * Init prints the build number and hands the page to the console, which shares ownership of it.
 */
#include "kit/core/SROptionsVantrellCore.h"

#ifndef NDEBUG

#include <fmt/format.h>

#include "kit/core/Common.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Debug.h"

namespace sv {

namespace {

std::shared_ptr<SROptionsVantrellCore>& Slot() {
    static std::shared_ptr<SROptionsVantrellCore> page = std::make_shared<SROptionsVantrellCore>();
    return page;
}

}  // namespace

std::shared_ptr<SROptionsVantrellCore> SROptionsVantrellCore::shared() {
    return Slot();
}
SROptionsVantrellCore& SROptionsVantrellCore::ins() {
    return *Slot();
}

void SROptionsVantrellCore::Init() {
    ins().PrintInfo();
    OptionsConsole::AddOptionContainer(shared());
}

void SROptionsVantrellCore::PrintInfo() {
    if (const VantrellSettings* settings = VantrellSettings::ins()) {
        Debug::LogWarning(fmt::format("buildNumber:{}", settings->buildNumber));
    }
}

// Presses one to four only print the build number; the fifth deletes and quits. The count is not
// cleared here, so further presses on the same instance delete too.
void SROptionsVantrellCore::DeleteSave_x5() {
    clickDelete_ += 1;
    if (clickDelete_ >= 5) {
        Common::DeleteAllSaveAndQuit();
    } else {
        PrintInfo();
    }
}

// The buttons capture this page by raw pointer, so they must not be run after the page is gone.
std::vector<OptionDescriptor> SROptionsVantrellCore::Options() {
    return {
        OptionDescriptor::Action("PrintInfo", "", [this] { PrintInfo(); }),
        OptionDescriptor::Action("DeleteSave_x5", "Vantrell", [this] { DeleteSave_x5(); }),
    };
}

void SROptionsVantrellCore::Reset() {
    // A new instance starts the press count at zero; holders of the old pointer keep the old page.
    Slot() = std::make_shared<SROptionsVantrellCore>();
}

}  // namespace sv

#endif
