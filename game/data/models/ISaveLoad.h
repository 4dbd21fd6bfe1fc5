#pragma once

namespace sv {

// A model whose state reaches the save store. The level commands call these in a fixed order;
// a save point opens one store transaction around all the saves, and every Save joins it.
class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    virtual bool HasSavedProgress() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Clear() = 0;
};

}  // namespace sv
