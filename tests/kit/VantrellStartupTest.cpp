/*
 * Walks through the kit's start-up one stage and one frame at a time, to pin down what is ready
 * inside the stage calls and what has to wait for a later frame. The first step makes the A/B
 * tests available and leaves events queued, and the second delivers them to the plugin.
 */
#include "kit/Vantrell.h"

#include <gtest/gtest.h>

#include "kit/core/MnThread.h"
#include "platform/sdk/OptionsConsole.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

class VantrellStartupTest : public testing::KitFixture {};

TEST_F(VantrellStartupTest, StagesRunInTheirFramesInOrder) {
    // The stages are written out because StartKit also steps three frames, which would hide the
    // states in between.
    Vantrell::RegisterModules();
    VantrellApp::AfterAssembliesLoaded();
    VantrellApp::BeforeSplashScreen();
    VantrellApp::BeforeSceneLoad();
    ASSERT_NE(VantrellApp::ins(), nullptr);
    VantrellApp::AfterSceneLoad();
    VantrellApp::BeforeStart();
    EXPECT_EQ(Application::targetFrameRate(), 60);  // inside the stage
    EXPECT_EQ(Analytics::GetABTests(), nullptr);    // order -20 yields first

    Engine::Step(1.0f / 60.0f);  // orders -19 to 10; the drain loop starts
    ASSERT_NE(Analytics::GetABTests(), nullptr);
    // The two checks belong together: events already exist at this point, but they sit in the
    // queue.
    EXPECT_TRUE(plugin->Events().empty());
    EXPECT_GT(MnThread::PendingCount(), 0u);

    Engine::Step(1.0f / 60.0f);  // its first drain
    EXPECT_FALSE(plugin->OfType("session_start").empty());
    EXPECT_EQ(MnThread::PendingCount(), 0u);
    for (const char* name : {"Vantrell.App", "VantrellAnalytics", "VantrellML"}) {
        bool found = false;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            found = found || root->name() == name;
        }
        EXPECT_FALSE(found) << name << " should live in the survivor scene";
    }
#ifndef NDEBUG
    Vantrell::InitDebugPages();
    EXPECT_EQ(OptionsConsole::Pages().size(), 2u);
    EXPECT_TRUE(OptionsConsole::Press("SROptionsVantrell", "AbPanel"));
#endif
}

}  // namespace
}  // namespace sv
