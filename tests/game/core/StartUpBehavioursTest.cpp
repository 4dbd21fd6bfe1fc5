/*
 * Runs two start-up components in a newly loaded scene and checks what they leave behind: how many
 * tool clones stand among the scene's roots, and when the ad layer starts and completes. The
 * fixture loads the scene before each test and afterwards puts back the static flag and the ad
 * state, which would otherwise outlive the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/app/AdditionalInitialization.h"
#include "game/core/app/PerformanceToolManager.h"
#include "game/data/utils/TempFlags.h"
#include "kit/ads/MnAdvert.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/core/SceneTestSupport.h"

namespace sv::test {
namespace {

class StartUpBehavioursTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        SceneManager::RegisterScene("Boot", [](Scene) {});
        SceneManager::LoadScene("Boot");
        Frame();
    }
    void TearDown() override {
        TempFlags::temp_HasGameInitOnce = false;
        MnAdvert::Reset();
        FrameworkTest::TearDown();
    }

    static int ToolsInScene() {
        int tools = 0;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            // Clones are told from their template by the name alone: the template is also a root,
            // but lacks the "(Clone)" ending.
            tools += root->name() == "PerformanceTool(Clone)" ? 1 : 0;
        }
        return tools;
    }
};

TEST_F(StartUpBehavioursTest, ThePerformanceToolAppearsOnlyBeforeTheFirstLevel) {
    if (!Debug::isDebugBuild()) {
        GTEST_SKIP() << "the performance tool is a debug-build tool";
    }
    GameObject* tool = GameObject::Create("PerformanceTool");
    const struct {
        const char* name;
        bool levelLaunched;
        bool withTemplate;
        int tools;
    } cases[] = {
        {"before the first level", false, true, 1},
        {"after a level launched", true, true, 0},
        {"no template", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clones of earlier cases stay in the scene, so each case measures its own increase: the
        // first goes from 0 to 1, the others start at 1 and must add 0.
        const int before = ToolsInScene();
        TempFlags::temp_HasGameInitOnce = c.levelLaunched;
        GameObject* holder = GameObject::Create("PerformanceToolManager");
        // The holder stays inactive until the template is assigned. The count is read straight
        // after activation, with no frame between, so the clone has to appear during
        // SetActive(true).
        holder->SetActive(false);
        auto* manager = holder->AddComponent<PerformanceToolManager>();
        if (c.withTemplate) {
            manager->PerformanceToolPrefab = Ref<GameObject>(tool);
        }
        holder->SetActive(true);
        EXPECT_EQ(ToolsInScene() - before, c.tools);
    }
}

TEST_F(StartUpBehavioursTest, TheAdLayerStartsOnThePreferredNetworkAtTheFirstFrame) {
    GameObject::Create("AdditionalInitialization")->AddComponent<AdditionalInitialization>();
    EXPECT_FALSE(MnAdvert::initStarted());
    Frame();
    EXPECT_TRUE(MnAdvert::initComplete());
    EXPECT_EQ(MnAdvert::SelectedSDK(), "MEDIATION");
}

}  // namespace
}  // namespace sv::test
