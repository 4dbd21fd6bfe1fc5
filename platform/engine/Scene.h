#pragma once

#include <string>
#include <vector>

namespace sv {

class GameObject;

// A handle to a scene: loaded scenes hold root objects in order. A default handle (or one
// of an unloaded scene) is not valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    // Empty for an invalid scene.
    const std::string& name() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
};

}  // namespace sv
