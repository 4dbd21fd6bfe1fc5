/*
 * Picks the injectable assets out of the scene's list by dynamic_cast and hands them one by one to
 * the root.
 */
#include "framework/assets/InjectableScriptableObjectKeeper.h"

#include "framework/assets/IInjectableScriptableObject.h"
#include "platform/engine/Debug.h"

namespace sv {

void InjectableScriptableObjectKeeper::Start() {
    Debug::Log("Filtering scriptable objects...");
    // A list set beforehand, even an empty one, is used as it stands.
    if (!_injectableScriptableObjects) {
        std::vector<Ref<Object>> injectable;
        for (const Ref<Object>& asset : _scriptableObjects) {
            if (dynamic_cast<IInjectableScriptableObject*>(asset.get()) != nullptr) {
                injectable.push_back(asset);
            }
        }
        _injectableScriptableObjects = std::move(injectable);
    }
    Debug::Log("Requesting injection from the context...");
    if (!_scriptableObjectRoot) {
        return;
    }
    for (const Ref<Object>& asset : *_injectableScriptableObjects) {
        // Cast again because a preset list has not been through the filter; entries of another
        // type are skipped.
        if (auto* injectable = dynamic_cast<IInjectableScriptableObject*>(asset.get())) {
            _scriptableObjectRoot->Inject(injectable);
        }
    }
}

}  // namespace sv
