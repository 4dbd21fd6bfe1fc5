#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/screen/IPanelVO.h"
#include "framework/screen/PanelRef.h"

namespace sv {

// The screens that are open and the history of the ones opened, shared by every context.
class IScreenModel {
public:
    using HistoryList = std::vector<std::shared_ptr<IPanelVO>>;
    using PanelList = std::vector<PanelRef>;

    virtual ~IScreenModel() = default;

    // Oldest first.
    virtual HistoryList& History() = 0;
    virtual void SetHistory(HistoryList history) = 0;
    // Open panels, each once; entries whose screen was destroyed are dropped when read.
    virtual PanelList& CurrentPanels() = 0;
    virtual void SetCurrentPanels(PanelList panels) = 0;

    // True when an open panel was opened with this key.
    virtual bool HasScreenOpened(const std::string& key) = 0;
    // Every history name followed by ",", oldest first.
    virtual std::string GetHistoryData() const = 0;

    // The history rules the screen manager follows.
    // Appends, keeping only the most recent entries.
    virtual void AddToHistory(std::shared_ptr<IPanelVO> vo) = 0;
    // Removes the newest entry of that name, never the oldest entry.
    virtual void RemoveHistoryEntry(const std::string& name) = 0;
    // A closed screen's entry keeps everything but its parameter and callbacks.
    virtual void ForgetParams(const std::shared_ptr<IPanelVO>& vo) = 0;

    // Screen types mapped to keys.
    virtual void AddMapping(std::type_index screenViewType, const std::string& key) = 0;
    // The key, or "" with an error when the type has none.
    virtual std::string GetScreenKeyWithType(std::type_index screenViewType) const = 0;
    // Sets the record's key from the type's mapping (and its parameter when given), then
    // places it.
    virtual void OpenScreen(std::type_index screenViewType, std::shared_ptr<IPanelVO> vo) = 0;
    virtual void OpenScreen(std::type_index screenViewType, std::shared_ptr<IPanelVO> vo,
                            std::any param) = 0;
    // Opens the type's key on a layer, loaded asynchronously.
    virtual void OpenScreen(std::type_index screenViewType, int layer, bool ignoreHistory,
                            std::any param = {}) = 0;
    // The first open panel of that type, or null.
    virtual IPanel* GetScreen(std::type_index screenViewType) = 0;

    template <class TScreen>
    void AddMapping(const std::string& key) {
        AddMapping(typeid(TScreen), key);
    }
    template <class TScreen>
    void OpenScreen(std::shared_ptr<IPanelVO> vo) {
        OpenScreen(typeid(TScreen), std::move(vo));
    }
    template <class TScreen, class TParam>
    void OpenScreen(std::shared_ptr<IPanelVO> vo, TParam param) {
        OpenScreen(typeid(TScreen), std::move(vo), std::any(std::move(param)));
    }
    template <class TScreen>
    void OpenScreen(int layer, bool ignoreHistory) {
        OpenScreen(typeid(TScreen), layer, ignoreHistory);
    }
    template <class TScreen, class TParam>
    void OpenScreen(int layer, bool ignoreHistory, TParam param) {
        OpenScreen(typeid(TScreen), layer, ignoreHistory, std::any(std::move(param)));
    }
    template <class TScreen>
    TScreen* GetScreen() {
        for (const PanelRef& panel : CurrentPanels()) {
            if (auto* screen = dynamic_cast<TScreen*>(panel.get())) {
                return screen;
            }
        }
        return nullptr;
    }
};

}  // namespace sv
