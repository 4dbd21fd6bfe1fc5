#pragma once

#include "platform/ioc/Mediator.h"

namespace sv {

// The mediator of views that run on their own: the mediation binder only accepts a view that
// has one.
class DefaultMediator : public Mediator {};

}  // namespace sv
