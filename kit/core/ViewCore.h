#pragma once

namespace sv {

// View ids of the kit's per-view hooks; every module uses the client view.
struct ViewCore {
    static constexpr const char* ConstClient = "Client";
    static constexpr const char* ConstNotSet = "NotSet";
};

}  // namespace sv
