#pragma once

#include <memory>
#include <optional>

#include "platform/ioc/InjectionBinder.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// What one level context's end chains share. Once the level is won it can be left only the
// way the win leaves it (the exit and switch chains stop at their save), and the win's
// writes, from the clearing of the run data to the advanced progress, land in one save
// point: a process killed between them finds the level as it was before the flag fell.
class LevelOutcome {
public:
    explicit LevelOutcome(std::shared_ptr<LevelSignals> levelSignals)
        : levelSignals_(std::move(levelSignals)) {
        wonToken_ = levelSignals_->LevelSuccess.AddListener([this] { MarkWon(); });
    }
    ~LevelOutcome() { levelSignals_->LevelSuccess.RemoveListener(wonToken_); }
    LevelOutcome(const LevelOutcome&) = delete;
    LevelOutcome& operator=(const LevelOutcome&) = delete;

    bool won() const { return won_; }
    void MarkWon() { won_ = true; }

    // Opens the win's save point, once.
    void OpenSavePoint(ISaveStore& store) {
        if (!savePoint_) {
            savePoint_.emplace(store.BeginTransaction());
        }
    }
    // Keeps every write since the save point opened; true when they all landed (or none was
    // open).
    bool CommitSavePoint() {
        if (!savePoint_) {
            return true;
        }
        const bool kept = savePoint_->Commit();
        savePoint_.reset();
        return kept;
    }

    // The context's outcome, or null when it binds none (a bare context).
    static std::shared_ptr<LevelOutcome> Of(InjectionBinder& binder) {
        return binder.GetBinding<LevelOutcome>() ? binder.GetInstance<LevelOutcome>() : nullptr;
    }

private:
    std::shared_ptr<LevelSignals> levelSignals_;
    ListenerToken wonToken_;
    bool won_ = false;
    std::optional<ISaveStore::Transaction> savePoint_;
};

}  // namespace sv
