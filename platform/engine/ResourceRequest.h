#pragma once

#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"

namespace sv {

class Object;

// An asynchronous Resources load: once done, `asset` is the object (or null when the path
// holds nothing of the asked kind).
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    Object* asset() const { return asset_.object(); }
    template <class T>
    T* asset() const {
        return dynamic_cast<T*>(asset_.object());
    }

    // Engine side.
    void SetAsset(Object* asset) { asset_ = Ref<Object>(asset); }

private:
    std::string path_;
    Ref<Object> asset_;
};

using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

}  // namespace sv
