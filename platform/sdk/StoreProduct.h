#pragma once

#include <string>

namespace sv {

// A product as the store sells it: its id, its price as the store shows it ("$1.99"), and
// the price as a number in the currency named by its code ("USD"). The record of a completed
// purchase also carries the store's id of that one transaction.
struct StoreProduct {
    std::string id;
    std::string priceText;
    double price = 0.0;
    std::string currencyCode;
    std::string transactionId;
};

}  // namespace sv
