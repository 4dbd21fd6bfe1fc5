#pragma once

#include <memory>

#include "framework/screen/PanelCallback.h"
#include "framework/screen/PanelRecord.h"

namespace sv {

// The placed request. The defaults make a screen replace whatever its layer shows and any
// open screen of its own key.
class PanelVO : public PanelRecord {
public:
    PanelVO() : PanelRecord(true, true) {}
    // Every property of `other` (a dialog's own fields are not copied).
    static std::shared_ptr<PanelVO> CopyOf(const IPanelVO& other);

    // Carried for dialogs; the manager does not call it.
    PanelCallback OnCancel;
};

inline std::shared_ptr<PanelVO> PanelVO::CopyOf(const IPanelVO& other) {
    auto copy = std::make_shared<PanelVO>();
    copy->SetName(other.Name());
    copy->SetLayerIndex(other.LayerIndex());
    copy->SetRemoveAll(other.RemoveAll());
    copy->SetNotCancellable(other.NotCancellable());
    copy->SetRemoveLayer(other.RemoveLayer());
    copy->SetRemoveSamePanels(other.RemoveSamePanels());
    copy->SetLoadSync(other.LoadSync());
    copy->SetIgnoreHistory(other.IgnoreHistory());
    copy->SetKey(other.Key());
    copy->SetParams(other.Params());
    if (const auto* panel = dynamic_cast<const PanelVO*>(&other)) {
        copy->OnCancel = panel->OnCancel;
    }
    return copy;
}

}  // namespace sv
