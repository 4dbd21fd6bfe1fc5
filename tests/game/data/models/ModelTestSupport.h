#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/data/config/AssetRef.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/InjectionBinder.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv::test {

// A clean world with a binder to make models through, as a context would.
class ModelTest : public EngineTest {
protected:
    // Serves `path` with an asset of T that `fill` prepares.
    template <class T>
    static void ServeAsset(std::string path, std::function<void(T&)> fill) {
        Resources::ReplaceAsset(std::move(path), [fill = std::move(fill)] {
            auto asset = std::make_unique<T>();
            fill(*asset);
            return asset;
        });
    }
    // Serves T's own path with T as `fill` leaves it.
    template <class T>
    static void ServeAsset(std::function<void(T&)> fill) {
        ServeAsset<T>(T::kPath, std::move(fill));
    }
    template <class T>
    static AssetRef<T> RefTo(const std::string& path) {
        return AssetRef<T>{path, Resources::Load<T>(path)};
    }

    template <class TInterface, class TModel>
    std::shared_ptr<TModel> Make() {
        binder.Bind<TInterface>().template To<TModel>().ToSingleton();
        return std::dynamic_pointer_cast<TModel>(binder.GetInstance<TInterface>());
    }

    InjectionBinder binder;
};

}  // namespace sv::test
