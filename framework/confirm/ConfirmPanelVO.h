#pragma once

#include <string>

#include "framework/screen/IPanelVO.h"
#include "framework/screen/PanelCallback.h"

namespace sv {

// A yes/no dialog request: its texts, its icon and the two answers. Unlike PanelVO every
// field starts empty or false.
class ConfirmPanelVO : public IPanelVO {
public:
    std::string Title;
    std::string Description;
    std::string ButtonLabel;
    std::string CancelButtonLabel;
    // Sprite name under "GUI/Sprites/".
    std::string Icon;
    PanelCallback OnConfirm;
    PanelCallback OnCancel;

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

private:
    std::string name_;
    int layerIndex_ = 0;
    bool removeAll_ = false;
    bool removeSamePanels_ = false;
    bool loadSync_ = false;
    bool ignoreHistory_ = false;
    std::string key_;
    std::any params_;
    bool removeLayer_ = false;
    bool notCancellable_ = false;
};

}  // namespace sv
