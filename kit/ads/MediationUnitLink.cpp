/*
 * Ties one ad unit to the SDK so that callbacks can't reach it after it is destroyed. Callbacks
 * carry a weak reference to alive_, which dies with the link, and check it just before they act.
 * SDK notices are first moved to the main thread, and timed actions wait in a detached task.
 */
#include "kit/ads/MediationUnitLink.h"

#include <utility>

#include "kit/core/ExtTask.h"
#include "kit/core/MnThread.h"

namespace sv {
namespace {

// Parameters are taken by value because the coroutine outlives the call that started it; the link
// may be destroyed during the wait, so the token is checked afterwards.
Task<> RunAfter(float seconds, std::weak_ptr<int> alive, std::function<void()> action) {
    const Task<> wait = ExtTask::WaitSeconds(seconds, true);
    co_await wait;
    if (!alive.expired()) {
        action();
    }
}

}  // namespace

MediationUnitLink::MediationUnitLink(std::shared_ptr<IMediationSdk> sdk, AdFormat format,
                                     std::string adUnitIdentifier)
    : sdk_(std::move(sdk)), format_(format), id_(std::move(adUnitIdentifier)) {}

MediationUnitLink::~MediationUnitLink() {
    // A negative id counts as not registered.
    if (listener_ >= 0) {
        sdk_->RemoveListener(listener_);
    }
    if (consentListener_ >= 0) {
        sdk_->RemoveConsentNoticeListener(consentListener_);
    }
}

void MediationUnitLink::Subscribe(Handler handler) {
    // The listener is registered for the whole format, so notices for other units arrive too and
    // are filtered by id. Subscribe once per link: a second call would overwrite listener_, the id
    // the destructor needs.
    listener_ = sdk_->AddListener(
        format_, [alive = std::weak_ptr<int>(alive_), id = id_,
                  handler = std::move(handler)](const MediationNotification& notification) {
            // The SDK may call from any thread: the unit acts on the main thread only.
            MnThread::ExecuteInThread([alive, id, handler, notification] {
                // Checked here and not when the SDK calls, since the link may be destroyed while
                // the work is queued.
                if (!alive.expired() && notification.adUnitIdentifier == id) {
                    handler(notification);
                }
            });
        });
}

void MediationUnitLink::SubscribeConsentNotice(std::function<void(bool visible)> handler) {
    consentListener_ = sdk_->AddConsentNoticeListener(
        [alive = std::weak_ptr<int>(alive_), handler = std::move(handler)](bool visible) {
            MnThread::ExecuteInThread([alive, handler, visible] {
                if (!alive.expired()) {
                    handler(visible);
                }
            });
        });
}

// Lets an owner's constructor queue work that uses the owner: if the link dies first, the action
// is skipped.
void MediationUnitLink::OnMainThread(std::function<void()> action) const {
    MnThread::ExecuteInThread([alive = std::weak_ptr<int>(alive_), action = std::move(action)] {
        if (!alive.expired()) {
            action();
        }
    });
}

void MediationUnitLink::After(float seconds, std::function<void()> action) const {
    // Zero or less runs the action before After returns, on the caller's thread, so two such calls
    // in a row keep their order.
    if (seconds <= 0.0f) {
        action();
        return;
    }
    RunAfter(seconds, alive_, std::move(action)).Forget();
}

}  // namespace sv
