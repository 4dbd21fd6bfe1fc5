/*
 * Counts tokens up from 1, because a token of 0 marks member callback keys.
 */
#include "platform/ioc/CallbackKey.h"

#include <atomic>

namespace sv {

CallbackKey CallbackKey::NewToken() {
    static std::atomic<std::uint64_t> next{1};
    CallbackKey key;
    key.token_ = next.fetch_add(1, std::memory_order_relaxed);
    return key;
}

}  // namespace sv
