#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/data/models/IAnalyticsModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// The level's once-only analytics markers: the starts already reported (section ids and the
// level's publisher marker) and the buildings already reported as unlocked.
class AnalyticsModel : public IAnalyticsModel, public Injectable {
public:
    static constexpr std::string_view keyInteract = "analytics_interact";
    static constexpr std::string_view keyUpdate = "analytics_update";

    Inject<ISaveStore> saveStore{this};

    bool HasInteractedBefore(const std::string& id) const override {
        return _hasInteracted.contains(id);
    }
    void SetInteracted(const std::string& id) override { _hasInteracted.insert(id); }
    bool HasUpdatedBefore(const std::string& id) const override {
        return _hasUpdated.contains(id);
    }
    void SetUpdated(const std::string& id) override { _hasUpdated.insert(id); }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

protected:
    void PostConstruct() override;

private:
    std::set<std::string> _hasInteracted;
    std::set<std::string> _hasUpdated;
};

}  // namespace sv
