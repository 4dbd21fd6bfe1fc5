#pragma once

#include "game/data/meta/ProductItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/tasks/Task.h"

namespace sv {

// One product item on screen. The areas await each card's set-up before they make the next.
class ProductItemView : public Behaviour {
public:
    // Nothing to show in the base: done at once.
    virtual Task<> SetUp(const ProductItem& item);
};

}  // namespace sv
