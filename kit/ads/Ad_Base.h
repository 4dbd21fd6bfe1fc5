#pragma once

#include <string>

namespace sv {

// Base of the kit's ad units: what was last seen of the unit and where it was asked from.
class Ad_Base {
public:
    static constexpr const char* kDefault = "default";

    virtual ~Ad_Base() = default;

    const std::string& Source() const { return source_; }
    void SetSource(const std::string& value) { source_ = value.empty() ? kDefault : value; }
    const std::string& Network() const { return network_; }
    void SetNetwork(const std::string& value) { network_ = value.empty() ? kDefault : value; }
    const std::string& AdType() const { return adType_; }
    void SetAdType(const std::string& value) {
        if (!value.empty()) {
            adType_ = value;
        }
    }

    virtual bool IsAvailable(const std::string& /*placementName*/ = {}) { return isAvaible; }

    bool hasRequested = false;
    bool isAvaible = false;

private:
    std::string source_ = kDefault;
    std::string adType_ = kDefault;
    std::string network_ = kDefault;
};

}  // namespace sv
