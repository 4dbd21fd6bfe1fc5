#pragma once

#include <memory>

#include "framework/screen/IPanelVO.h"
#include "framework/screen/PanelCallback.h"

namespace sv {

// The placed request. The defaults make a screen replace whatever its layer shows and any
// open screen of its own key.
class PanelVO : public IPanelVO {
public:
    PanelVO() = default;
    // Every property of `other` (a dialog's own fields are not copied).
    static std::shared_ptr<PanelVO> CopyOf(const IPanelVO& other);

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    int LayerIndex() const override { return layerIndex_; }
    void SetLayerIndex(int layer) override { layerIndex_ = layer; }
    bool RemoveAll() const override { return removeAll_; }
    void SetRemoveAll(bool value) override { removeAll_ = value; }
    bool NotCancellable() const override { return notCancellable_; }
    void SetNotCancellable(bool value) override { notCancellable_ = value; }
    bool RemoveLayer() const override { return removeLayer_; }
    void SetRemoveLayer(bool value) override { removeLayer_ = value; }
    bool RemoveSamePanels() const override { return removeSamePanels_; }
    void SetRemoveSamePanels(bool value) override { removeSamePanels_ = value; }
    bool LoadSync() const override { return loadSync_; }
    void SetLoadSync(bool value) override { loadSync_ = value; }
    bool IgnoreHistory() const override { return ignoreHistory_; }
    void SetIgnoreHistory(bool value) override { ignoreHistory_ = value; }
    const std::string& Key() const override { return key_; }
    void SetKey(std::string key) override { key_ = std::move(key); }
    const std::any& Params() const override { return params_; }
    void SetParams(std::any params) override { params_ = std::move(params); }

    // Carried for dialogs; the manager does not call it.
    PanelCallback OnCancel;

private:
    std::string name_;
    int layerIndex_ = 0;
    bool removeAll_ = false;
    bool removeLayer_ = true;
    bool removeSamePanels_ = true;
    bool loadSync_ = false;
    bool notCancellable_ = false;
    std::string key_;
    std::any params_;
    bool ignoreHistory_ = false;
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
