#pragma once

#include <any>
#include <string>

namespace sv {

// A screen request as the manager reads it: which template, which layer, what to close first,
// and the parameter handed to the screen.
class IPanelVO {
public:
    virtual ~IPanelVO() = default;

    // History name; the key for screens opened by key.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual int LayerIndex() const = 0;
    virtual void SetLayerIndex(int layer) = 0;
    // Close every open screen before placing this one.
    virtual bool RemoveAll() const = 0;
    virtual void SetRemoveAll(bool value) = 0;
    // Carried for dialogs; the manager does not read it.
    virtual bool NotCancellable() const = 0;
    virtual void SetNotCancellable(bool value) = 0;
    // Close every screen on the target layer first.
    virtual bool RemoveLayer() const = 0;
    virtual void SetRemoveLayer(bool value) = 0;
    // Close open screens of the same key on the target layer, and drop their history entry.
    virtual bool RemoveSamePanels() const = 0;
    virtual void SetRemoveSamePanels(bool value) = 0;
    virtual bool LoadSync() const = 0;
    virtual void SetLoadSync(bool value) = 0;
    virtual bool IgnoreHistory() const = 0;
    virtual void SetIgnoreHistory(bool value) = 0;
    // The screen key: the template is "Screens/" + key.
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    // The screen's parameter; empty for none.
    virtual const std::any& Params() const = 0;
    virtual void SetParams(std::any params) = 0;
};

}  // namespace sv
