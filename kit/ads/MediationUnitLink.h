#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/IMediationSdk.h"

namespace sv {

// What a mediation-backed ad unit shares with the others: its ad unit identifier on the SDK,
// the SDK's notifications about that unit moved onto the kit's main-thread queue, and waits
// in unscaled time that end with the unit.
class MediationUnitLink {
public:
    using Handler = std::function<void(const MediationNotification&)>;

    MediationUnitLink(std::shared_ptr<IMediationSdk> sdk, AdFormat format,
                      std::string adUnitIdentifier);
    ~MediationUnitLink();
    MediationUnitLink(const MediationUnitLink&) = delete;
    MediationUnitLink& operator=(const MediationUnitLink&) = delete;

    IMediationSdk& sdk() const { return *sdk_; }
    AdFormat format() const { return format_; }
    const std::string& id() const { return id_; }
    bool HasIdentifier() const { return !id_.empty(); }

    // The SDK's notifications of this unit's format, each handled on the main-thread queue;
    // those about another identifier are dropped there.
    void Subscribe(Handler handler);
    void SubscribeConsentNotice(std::function<void(bool visible)> handler);
    // On the main-thread queue, unless the unit is gone by then.
    void OnMainThread(std::function<void()> action) const;
    // After `seconds` of unscaled time, unless the unit is gone; no delay acts at once.
    void After(float seconds, std::function<void()> action) const;

private:
    std::shared_ptr<IMediationSdk> sdk_;
    AdFormat format_;
    std::string id_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int listener_ = -1;
    int consentListener_ = -1;
};

}  // namespace sv
