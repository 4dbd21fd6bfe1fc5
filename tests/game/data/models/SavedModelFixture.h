#pragma once

#include <memory>
#include <string>

#include "game/data/signals/ModelSignals.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"

namespace sv::test {

// A memory store that counts its reads, so a test can tell a cached value from a stored one.
class CountingSaveStore : public MemorySaveStore {
public:
    std::optional<std::string> LoadText(std::string_view key) const override {
        ++reads;
        return MemorySaveStore::LoadText(key);
    }
    mutable int reads = 0;
};

// Models made the way a context makes them: injected with the store and the signal group,
// their post-construction step run. Each Create gives a new model over the same store.
class SavedModelFixture {
public:
    SavedModelFixture() { Debug::AddSink(log); }
    ~SavedModelFixture() { Debug::RemoveSink(log); }

    template <class Model>
    std::shared_ptr<Model> Create() {
        return CreateOver<Model>(store);
    }
    template <class Model>
    std::shared_ptr<Model> CreateOver(const std::shared_ptr<ISaveStore>& over) {
        InjectionBinder binder;
        binder.Bind<ISaveStore>().ToValue(over);
        binder.Bind<ModelSignals>().ToValue(signals);
        binder.Bind<Model>();
        return binder.GetInstance<Model>();
    }

    std::shared_ptr<CountingSaveStore> store = std::make_shared<CountingSaveStore>();
    std::shared_ptr<ModelSignals> signals = std::make_shared<ModelSignals>();
    std::shared_ptr<CapturingLogSink> log = std::make_shared<CapturingLogSink>();
};

}  // namespace sv::test
