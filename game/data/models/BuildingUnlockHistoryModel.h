/*
 * Remembers the names of unlocked buildings in a set that queries and changes work on in memory;
 * the save store sees a change only once Save writes the whole set under a single key.
 */
#pragma once

#include <set>
#include <string_view>

#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

class BuildingUnlockHistoryModel : public IBuildingUnlockHistoryModel, public Injectable {
public:
    static constexpr std::string_view kKey = "unlock_history_model";

    Inject<ISaveStore> saveStore{this};

    bool HasUnlockedBuilding(const std::string& name) const override {
        return names_.contains(name);
    }
    // A name already present is left as it is, so unlocking the same building twice has no further
    // effect.
    void SetBuildingUnlocked(const std::string& name) override { names_.insert(name); }
    void ResetBuildingUnlocked(const std::string&) override { names_.clear(); }

    bool HasSavedProgress() const override { return saveStore->HasKey(kKey); }
    void Save() override { saveStore->Save(kKey, names_); }
    void Load() override;
    void Clear() override { saveStore->DeleteKey(kKey); }

protected:
    void PostConstruct() override;

private:
    std::set<std::string> names_;
};

}  // namespace sv
