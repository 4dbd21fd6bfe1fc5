#pragma once

#include "framework/context/MVCContextRoot.h"
#include "game/core/app/ApplicationContext.h"

namespace sv {

// The root of the start scene: it survives every later scene load, silences the logger
// before the first context exists, and relays the application's notices to its context.
class ApplicationRoot : public MVCContextRoot<ApplicationContext> {
public:
    static constexpr const char* kStartScene = "Start";

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // The start scene and the scenes the start-up opens, by name.
    static void RegisterScenes();

protected:
    void BeforeCreateContext() override;
};

}  // namespace sv
