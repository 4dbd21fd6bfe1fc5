#pragma once

#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// Makes number texts independent of the device's language: the kit writes numbers with
// std::to_chars, and FixCultureInfo puts the classic ("." decimal point) number format into
// the global C and C++ locales, so code that does go through a locale reads the same.
class Helper {
public:
    static void Register();
    // At most once per frame.
    static void FixCultureInfo();
    static Task<> InitBeforeSceneLoad(KitObject value);
    static Task<> OnApplication_Pause(bool paused);
    static Task<> OnApplication_Focus(bool focused);
    static void Reset();
};

}  // namespace sv
