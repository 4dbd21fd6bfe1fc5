/*
 * Checks how scriptable assets receive their injected members when no context injects them
 * directly. The fixture starts an application context that shares one settings object across
 * contexts and registers three assets by path. The test puts a root and a keeper in a scene and
 * steps one frame, in which the keeper collects the injectable assets and has them filled. It then
 * calls the root by hand to show which assets accept a second injection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/assets/IInjectableScriptableObject.h"
#include "framework/assets/InjectableScriptableObjectKeeper.h"
#include "framework/assets/RuntimeData.h"
#include "framework/context/MVCContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/Inject.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

struct SharedSettings {
    int volume = 7;
};

// A configuration asset with one injected member.
class ConfiguredAsset : public Object, public Injectable, public IInjectableScriptableObject {
public:
    explicit ConfiguredAsset(bool autoRegister) : autoRegister_(autoRegister) {}

    sv::Inject<SharedSettings> settings{this};
    int injections = 0;

    const std::string& name() const override { return Object::name(); }
    bool requiresContext() const override { return true; }
    void SetRequiresContext(bool) override {}
    bool registeredWithContext() const override { return registered_; }
    void SetRegisteredWithContext(bool value) override { registered_ = value; }
    bool autoRegisterWithContext() const override { return autoRegister_; }
    bool shouldRegister() const override { return true; }

protected:
    // Runs once per completed injection, so the counter tells a repeated injection from one that
    // was skipped.
    void PostConstruct() override { ++injections; }

private:
    bool autoRegister_;
    bool registered_ = false;
};

class AppContext : public MVCContext {
protected:
    void mapBindings() override {
        // The cross-context binding lets another context resolve the same object, which the
        // pointer comparison between the two assets relies on.
        BindingExtension::BindCrossContextSingleton<SharedSettings>(*injectionBinder());
    }
};

class InjectableScriptableObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = MVCContext::Create<AppContext>(GameObject::Create("App"));
        app->Start();
        Resources::RegisterAsset("Config/Once", [] { return MakeAsset("Once", true); });
        Resources::RegisterAsset("Config/Always", [] { return MakeAsset("Always", false); });
        Resources::RegisterAsset("Config/Level", [] { return std::make_unique<RD_Int>(); });
    }
    void TearDown() override {
        // The registrations are made through static calls and not held by the fixture, so each
        // path is taken out again for the next test.
        for (const char* path : {"Config/Once", "Config/Always", "Config/Level"}) {
            Resources::Unregister(path);
        }
        MVCContext::RemoveContext(app);
        EngineTest::TearDown();
    }
    static std::unique_ptr<Object> MakeAsset(const std::string& name, bool autoRegister) {
        auto asset = std::make_unique<ConfiguredAsset>(autoRegister);
        // The name must be set here because the log line about a repeated registration prints it,
        // as in "[Once]".
        asset->SetName(name);
        return asset;
    }

    std::shared_ptr<AppContext> app;
};

TEST_F(InjectableScriptableObjectTest, KeeperHasItsInjectableAssetsFilledFromTheSharedBindings) {
    auto* once = Resources::Load<ConfiguredAsset>("Config/Once");
    auto* always = Resources::Load<ConfiguredAsset>("Config/Always");
    GameObject* scene = GameObject::Create("Assets");
    auto* root = scene->AddComponent<InjectableScriptableObjectRoot>();
    auto* keeper = scene->AddComponent<InjectableScriptableObjectKeeper>();
    // Both fields are filled before the first step, since that step is when the keeper reads them.
    keeper->_scriptableObjectRoot = root;
    keeper->_scriptableObjects = {
        Ref<Object>(once), Ref<Object>(Resources::LoadObject("Config/Level")), Ref<Object>(always)};

    LogCapture capture;
    Engine::Step(1.0f / 60);

    ASSERT_TRUE(keeper->_injectableScriptableObjects.has_value());
    EXPECT_EQ(keeper->_injectableScriptableObjects->size(), 2u);  // the plain RD_Int is skipped
    EXPECT_EQ(capture->Count("Initializing InjectableScriptableObjectContext"), 1u);
    EXPECT_EQ(once->settings->volume, 7);
    EXPECT_EQ(once->settings.get(), always->settings.get());  // the one shared instance
    EXPECT_EQ(once->injections, 1);
    EXPECT_EQ(always->injections, 1);
    EXPECT_TRUE(capture->Lines(LogType::Error).empty());

    // Both assets have been injected once by now. Once reports autoRegister true and is already
    // marked as registered, so its count stays at 1, while Always reports false and is injected
    // again, going from 1 to 2.
    root->Inject(once);
    root->Inject(always);
    EXPECT_EQ(once->injections, 1);  // registered once, then only logged
    EXPECT_TRUE(capture->Contains("This scriptable object already registered with context [Once]"));
    EXPECT_EQ(always->injections, 2);
    // Still one line after two more injections, so the context built in the first frame is reused.
    EXPECT_EQ(capture->Count("Initializing InjectableScriptableObjectContext"), 1u);
}

}  // namespace
}  // namespace sv
