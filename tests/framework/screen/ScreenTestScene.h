#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/confirm/ConfirmPanel.h"
#include "framework/confirm/ConfirmPanelMediator.h"
#include "framework/context/MVCContextRoot.h"
#include "framework/screen/BaseUIContext.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenModel.h"
#include "framework/view/MVCScreenView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/Mediator.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv::test {

// What the test screens and their mediators saw, in order.
inline std::vector<std::string>& ScreenJournal() {
    // A static inside an inline function is one object for the whole program, so the test files
    // that include this header write to the same list.
    static std::vector<std::string> lines;
    return lines;
}

// A screen with a text parameter, placed by the manager.
class TestScreenView : public MVCScreenView<std::string> {
public:
    void CastParams() override {
        // The base class does the cast first, so the line is written only once the cast has
        // returned.
        MVCScreenView<std::string>::CastParams();
        ScreenJournal().push_back("cast " + vo()->Key());
    }
};

// How many history entries and open panels the model held when a screen's mediator
// registered, newest last.
inline std::vector<std::pair<std::size_t, std::size_t>>& ModelAtRegistration() {
    static std::vector<std::pair<std::size_t, std::size_t>> seen;
    return seen;
}

class TestScreenMediator : public Mediator {
public:
    Inject<TestScreenView*> view{this};
    Inject<IScreenModel> model{this};

    void OnRegister() override {
        // The sizes are copied now because the model adds this screen right afterwards, and
        // reading them later would hide that order.
        ModelAtRegistration().emplace_back(model->History().size(), model->CurrentPanels().size());
        std::string line = "register " + view->vo()->Key();
        // An empty parameter adds no trailing space, so the line is "register Test/A" without one
        // and "register Test/A p1" with one.
        if (!view->screenParam.empty()) {
            line += " " + view->screenParam;
        }
        ScreenJournal().push_back(line);
    }
    void OnRemove() override { ScreenJournal().push_back("remove " + key()); }

private:
    // Covers a view that has no record, so that writing a removal line cannot follow a null
    // pointer.
    std::string key() const { return view->vo() != nullptr ? view->vo()->Key() : "?"; }
};

// A panel component that is not a view.
class BarePanel : public Behaviour, public IPanel {
public:
    // Returns a reference to the member, so it is valid only while the panel lives and shows a new
    // record after SetVo.
    const std::shared_ptr<IPanelVO>& vo() const override { return vo_; }
    void SetVo(std::shared_ptr<IPanelVO> vo) override { vo_ = std::move(vo); }
    GameObject* GetGameObject() const override { return gameObject(); }

private:
    std::shared_ptr<IPanelVO> vo_;
};

class TestUIContext : public BaseUIContext {
protected:
    void mapBindings() override {
        BaseUIContext::mapBindings();
        // Only "Test/A" is named, yet screens under "Test/B" and "Test/C" get this mediator too,
        // since their templates use the same view type.
        screenBinder->Bind<TestScreenView>("Test/A").To<TestScreenMediator>();
        screenBinder->Bind<ConfirmPanel>("Test/Confirm")
            .To<ConfirmPanelMediator>()
            .ToAbstraction<IConfirmPanel>();
    }
};

class TestUIRoot : public MVCContextRoot<TestUIContext> {
public:
    // Dereferences the context unchecked, so it may be called only once the root has made it; the
    // fixture does so after adding the component.
    TestUIContext& uiContext() const { return *_typedContext; }
};

// A "UIRoot"-like scene: root > Canvas (ScreenManager) > 20 active layers and a splash, with
// small screen templates under "Screens/Test/...".
class ScreenSceneTest : public EngineTest {
protected:
    static constexpr int kLayers = 20;

    void SetUp() override {
        EngineTest::SetUp();
        ScreenJournal().clear();
        ModelAtRegistration().clear();
        RegisterScreen("Test/A");
        RegisterScreen("Test/B");
        RegisterScreen("Test/C");
        Resources::RegisterTemplate("Screens/Test/NotAView",
                                    [](ObjectBuilder& t) { t.Add<BarePanel>(); });

        // The order matters: the root comes first so that its context exists for what is placed
        // below it, and the layers come before the manager, which gathers them when it is added.
        root = GameObject::Create("UIRoot")->AddComponent<TestUIRoot>();
        GameObject* canvas = GameObject::Create("Canvas", root->transform());
        for (int i = 0; i < kLayers; ++i) {
            GameObject::Create("Layer" + std::to_string(i), canvas->transform())
                ->AddComponent<ScreenLayer>();
        }
        splash = GameObject::Create("Splash", canvas->transform());
        manager = canvas->AddComponent<ScreenManager>();
        manager->SplashScreen = splash->transform();
        signals = root->uiContext().ScreenSignals;
        model = root->uiContext().screenModel;
        // Added before the test body runs, so closes are journalled from the first open onwards,
        // ahead of any listener a test adds itself.
        signals->OnPanelClosed.AddListener([](const std::string& key, const int& layer) {
            ScreenJournal().push_back("closed " + key + " " + std::to_string(layer));
        });
        Engine::Step(kFrame);
    }
    void TearDown() override {
        for (const char* path :
             {"Screens/Test/A", "Screens/Test/B", "Screens/Test/C", "Screens/Test/NotAView"}) {
            Resources::Unregister(path);
        }
        // Released before the engine is torn down, so the fixture does not keep the signals and
        // model alive beyond their scene.
        signals.reset();
        model.reset();
        EngineTest::TearDown();
    }

    // Every key gets the same small screen; its root is scaled so placement can be checked.
    static void RegisterScreen(const std::string& key) {
        Resources::RegisterTemplate("Screens/" + key, [](ObjectBuilder& t) {
            // The scale differs from one and the position from zero, so a test can tell which of
            // the two the manager resets.
            t.Scaled({2, 2, 2});
            t.At({5, 6, 0});
            t.Add<TestScreenView>();
        });
    }

    void Open(const std::string& key, int layer, bool sync = false, std::any param = {}) {
        OpenNormalPanelArgs args(key, layer, false, std::move(param));
        // Set on its own because the constructor call does not carry it; the false above means
        // that the open is recorded in the history.
        args.LoadSync = sync;
        signals->OpenPanel.Dispatch(args);
    }
    Transform* Layer(int index) const { return manager->Layers.at(index)->transform(); }
    // The screens a layer shows, by key, that are not closing.
    std::vector<std::string> Shown(int layer) const {
        // Read from the model and not from the layer's children, because a closed screen stays a
        // child until the next step.
        std::vector<std::string> keys;
        for (const PanelRef& panel : model->CurrentPanels()) {
            if (panel->vo()->LayerIndex() == layer) {
                keys.push_back(panel->vo()->Key());
            }
        }
        return keys;
    }
    static std::vector<std::string> Journal() { return ScreenJournal(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    // These three are plain pointers to objects in the scene, which the fixture does not own; they
    // dangle once a test destroys the object.
    TestUIRoot* root = nullptr;
    ScreenManager* manager = nullptr;
    GameObject* splash = nullptr;
    std::shared_ptr<ScreenSignals> signals;
    std::shared_ptr<IScreenModel> model;
};

}  // namespace sv::test
