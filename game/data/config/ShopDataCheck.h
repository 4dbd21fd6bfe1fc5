#pragma once

namespace sv {

// Checks the shop's five design files against each other and the store catalogue: unique,
// well-formed products; packs that resolve; store ids the store sells; no negative price;
// amounts of at most 1,000; offer positions Top or Bottom. Faults go to ConfigProblems.
void CheckShopData();

}  // namespace sv
