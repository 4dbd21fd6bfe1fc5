/*
 * Declares the store for open screens, request history and view-type keys, which asks for screens
 * through the shared signals rather than creating them. The history and the screen list are handed
 * out by reference, so callers can change them in place.
 */
#pragma once

#include <unordered_map>

#include "framework/screen/IScreenModel.h"
#include "framework/screen/PanelVO.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/ioc/Inject.h"

namespace sv {

class ScreenModel : public IScreenModel, public Injectable {
public:
    // The history keeps this many of the most recent entries.
    static constexpr std::size_t kHistoryLimit = 32;

    Inject<ScreenSignals> _screenSignals{this};

    HistoryList& History() override { return history_; }
    // A list longer than kHistoryLimit is kept whole until the next AddToHistory trims it.
    void SetHistory(HistoryList history) override { history_ = std::move(history); }
    // Not a plain getter: a call may erase entries, which invalidates iterators from an earlier
    // call, and may replace history entries.
    PanelList& CurrentPanels() override;
    void SetCurrentPanels(PanelList panels) override { currentPanels_ = std::move(panels); }

    bool HasScreenOpened(const std::string& key) override;
    std::string GetHistoryData() const override;

    void AddToHistory(std::shared_ptr<IPanelVO> vo) override;
    void RemoveHistoryEntry(const std::string& name) override;
    void ForgetParams(const std::shared_ptr<IPanelVO>& vo) override;

    void AddMapping(std::type_index screenViewType, const std::string& key) override;
    std::string GetScreenKeyWithType(std::type_index screenViewType) const override;
    void OpenScreen(std::type_index screenViewType, std::shared_ptr<IPanelVO> vo) override;
    void OpenScreen(std::type_index screenViewType, std::shared_ptr<IPanelVO> vo,
                    std::any param) override;
    void OpenScreen(std::type_index screenViewType, int layer, bool ignoreHistory,
                    std::any param = {}) override;
    IPanel* GetScreen(std::type_index screenViewType) override;
    using IScreenModel::AddMapping;
    using IScreenModel::GetScreen;
    using IScreenModel::OpenScreen;

protected:
    void PostConstruct() override;

private:
    // Oldest first. An entry can be the same object as an open screen's record until ForgetParams
    // swaps in a stripped copy.
    HistoryList history_;
    PanelList currentPanels_;
    std::unordered_map<std::type_index, std::string> _screenMapping;
};

}  // namespace sv
