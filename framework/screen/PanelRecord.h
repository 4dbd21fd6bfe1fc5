/*
 * Holds a screen request as plain values behind the IPanelVO accessors. The setters store what
 * they are given without checking it, so the code that reads a request has to validate it.
 * Requests travel as shared pointers, so a change made after dispatch is seen by whoever holds the
 * same record.
 */
#pragma once

#include "framework/screen/IPanelVO.h"

namespace sv {

// The stored properties of a screen request; the kinds of request differ only in what their
// close rules start as.
class PanelRecord : public IPanelVO {
public:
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

protected:
    // Each derived kind has to choose both close rules here, which is why these two fields have no
    // initializer of their own. PanelVO passes true for both.
    PanelRecord(bool removeLayer, bool removeSamePanels)
        : removeLayer_(removeLayer), removeSamePanels_(removeSamePanels) {}

private:
    std::string name_;
    // Not range-checked here: the screen manager refuses a request whose index has no layer.
    int layerIndex_ = 0;
    bool removeAll_ = false;
    bool removeLayer_;
    bool removeSamePanels_;
    bool loadSync_ = false;
    bool notCancellable_ = false;
    std::string key_;
    std::any params_;
    bool ignoreHistory_ = false;
};

}  // namespace sv
