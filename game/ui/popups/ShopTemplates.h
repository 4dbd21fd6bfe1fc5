#pragma once

namespace sv {

// The shop, in its level and its lobby form.
void RegisterShopTemplates();

}  // namespace sv
