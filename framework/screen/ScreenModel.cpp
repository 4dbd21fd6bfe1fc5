/*
 * Holds the state behind the screens and turns open calls into signals, building no screen itself.
 * A view type is looked up for its key, the key goes into a request, and the request is
 * dispatched. Lookups of open screens go through CurrentPanels(), which first drops the destroyed
 * ones. Mappings have to be added after PostConstruct, which empties them, and before their type
 * is opened.
 */
#include "framework/screen/ScreenModel.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/ioc/TypeName.h"

namespace sv {

namespace {

// A type's own name, without its namespaces.
std::string ShortTypeName(std::type_index type) {
    const std::string full = TypeName(type);
    const auto at = full.rfind("::");
    return at == std::string::npos ? full : full.substr(at + 2);
}

}  // namespace

void ScreenModel::PostConstruct() {
    history_ = {};
    currentPanels_ = {};
    _screenMapping = {};
}

IScreenModel::PanelList& ScreenModel::CurrentPanels() {
    // A screen destroyed behind the manager's back is dropped, and counts as closed.
    std::erase_if(currentPanels_, [this](const PanelRef& panel) {
        if (panel) {
            return false;
        }
        // The record comes from the reference itself, as the screen is gone. ForgetParams edits
        // only the history, so the list being filtered is not touched.
        ForgetParams(panel.listedVo());
        return true;
    });
    return currentPanels_;
}

bool ScreenModel::HasScreenOpened(const std::string& key) {
    // The first call drops destroyed screens and the second finds none left to drop, so both
    // iterators span the same list.
    return std::any_of(CurrentPanels().begin(), CurrentPanels().end(), [&](const PanelRef& p) {
        const auto& vo = p->vo();
        return vo != nullptr && vo->Key() == key;
    });
}

std::string ScreenModel::GetHistoryData() const {
    std::string data;
    for (const auto& entry : history_) {
        data += entry->Name();
        data += ",";
    }
    return data;
}

void ScreenModel::AddToHistory(std::shared_ptr<IPanelVO> vo) {
    history_.push_back(std::move(vo));
    // Normally one entry goes at 33, but a list of 40 put in by SetHistory becomes 41 here and
    // loses its oldest 9.
    if (history_.size() > kHistoryLimit) {
        history_.erase(history_.begin(), history_.end() - kHistoryLimit);
    }
}

// With three entries the indexes tried are 2 and 1; with one or none the loop body does not run.
void ScreenModel::RemoveHistoryEntry(const std::string& name) {
    // From the newest down to the second entry: the oldest entry stays.
    for (std::size_t i = history_.size(); i-- > 1;) {
        if (history_[i]->Name() == name) {
            history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ScreenModel::ForgetParams(const std::shared_ptr<IPanelVO>& vo) {
    if (vo == nullptr) {
        return;
    }
    // The closed screen keeps its own record; the history gets a copy without the parameter
    // and without the callbacks, which may reach objects gone with the screen.
    for (auto& entry : history_) {
        // Matched by identity, not by name, so other requests for the same screen keep their
        // parameters.
        if (entry == vo) {
            auto copy = PanelVO::CopyOf(*vo);
            copy->SetParams({});
            copy->OnCancel = nullptr;
            entry = std::move(copy);
        }
    }
}

void ScreenModel::AddMapping(std::type_index screenViewType, const std::string& key) {
    _screenMapping.emplace(screenViewType, key);  // the first mapping of a type stays
}

std::string ScreenModel::GetScreenKeyWithType(std::type_index screenViewType) const {
    if (const auto it = _screenMapping.find(screenViewType); it != _screenMapping.end()) {
        return it->second;
    }
    Debug::LogError("Screen Mapping Not Found! with this key: " + ShortTypeName(screenViewType));
    return {};
}

// The key is written into the caller's own object. An unmapped type leaves it empty, and the
// request is still dispatched after the error is logged.
void ScreenModel::OpenScreen(std::type_index screenViewType, std::shared_ptr<IPanelVO> vo) {
    vo->SetKey(GetScreenKeyWithType(screenViewType));
    _screenSignals->DisplayPanel.Dispatch(vo);
}

void ScreenModel::OpenScreen(std::type_index screenViewType, std::shared_ptr<IPanelVO> vo,
                             std::any param) {
    vo->SetKey(GetScreenKeyWithType(screenViewType));
    vo->SetParams(std::move(param));
    _screenSignals->DisplayPanel.Dispatch(vo);
}

void ScreenModel::OpenScreen(std::type_index screenViewType, int layer, bool ignoreHistory,
                             std::any param) {
    OpenNormalPanelArgs args(GetScreenKeyWithType(screenViewType), layer, ignoreHistory,
                             std::move(param));
    _screenSignals->OpenPanel.Dispatch(args);
}

IPanel* ScreenModel::GetScreen(std::type_index screenViewType) {
    for (const PanelRef& panel : CurrentPanels()) {
        IPanel* screen = panel.get();
        // Compares the exact runtime type, so a class derived from the one asked for does not
        // match.
        if (std::type_index(typeid(*screen)) == screenViewType) {
            return screen;
        }
    }
    return nullptr;
}

}  // namespace sv
