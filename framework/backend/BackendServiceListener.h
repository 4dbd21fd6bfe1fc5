#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/backend/IBackendService.h"
#include "framework/context/IEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/ContextKeys.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Listens to every backend function of the "socketlisten" group and raises it on the
// context's dispatcher, as the event numbered by its place in BackendServiceFunctions::All.
class BackendServiceListener : public Injectable {
public:
    static constexpr std::string_view kListenGroup = "socketlisten";

    Inject<Ref<GameObject>> contextView{this, ContextKeys::CONTEXT_VIEW};
    Inject<IEventDispatcher> dispatcher{this, ContextKeys::CONTEXT_DISPATCHER};
    Inject<IBackendService> backendService{this};

    const std::vector<std::string>& processorList() const { return _processorList; }

protected:
    void PostConstruct() override;
    // The backend functions looked through; the shipped table unless a build adds its own.
    virtual std::span<const std::string_view> Functions() const;

private:
    std::vector<std::string> _processorList;
};

}  // namespace sv
