#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/MVCContext.h"
#include "framework/context/MVCContextRoot.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv::test {

using Trace = std::vector<std::string>;

// A clean world for each test, with the console quiet.
class FrameworkTest : public EngineTest {};

// A context whose bindings a test supplies; N tells the game's several contexts apart.
template <int N>
class TestContext : public MVCContext {
public:
    static inline std::function<void(TestContext&)> onMapBindings;
    static inline Trace* trace = nullptr;

    InjectionBinder& binder() { return *injectionBinder(); }

protected:
    void mapBindings() override {
        MVCContext::mapBindings();
        if (trace != nullptr) {
            trace->push_back("mapBindings " + std::to_string(N));
        }
        if (onMapBindings) {
            onMapBindings(*this);
        }
    }
};

// A root that writes its hooks to the context's trace.
template <int N>
class TestRoot : public MVCContextRoot<TestContext<N>> {
public:
    // What the root's destructor does when the process ends without destroying the scene.
    void LetGoOfContext() {
        this->_context.reset();
        this->_typedContext.reset();
    }

protected:
    void BeforeCreateContext() override { Note("BeforeCreateContext"); }
    void AfterCreateBeforeStartContext() override { Note("AfterCreateBeforeStartContext"); }
    void AfterStartBeforeLaunchContext() override { Note("AfterStartBeforeLaunchContext"); }
    void AfterLaunchContext() override { Note("AfterLaunchContext"); }

private:
    void Note(const std::string& line) {
        if (TestContext<N>::trace != nullptr) {
            TestContext<N>::trace->push_back(line + " " + std::to_string(N));
        }
    }
};

template <int N>
void ResetTestContext() {
    TestContext<N>::onMapBindings = nullptr;
    TestContext<N>::trace = nullptr;
}

// A root object carrying a TestRoot<N>, made outside any scene load.
template <int N>
TestRoot<N>* MakeRoot(const std::string& name, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    return object->AddComponent<TestRoot<N>>();
}

template <int N>
std::shared_ptr<TestContext<N>> ContextOf(TestRoot<N>& root) {
    return std::dynamic_pointer_cast<TestContext<N>>(root.currentContext());
}

}  // namespace sv::test
