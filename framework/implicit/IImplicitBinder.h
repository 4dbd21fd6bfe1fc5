#pragma once

#include <string>
#include <vector>

namespace sv {

// Derives bindings from the annotations registered for the program's own types.
class IImplicitBinder {
public:
    virtual ~IImplicitBinder() = default;

    // Binds what the annotations of every type whose namespace starts with one of the
    // prefixes say.
    virtual void ScanForAnnotatedClasses(const std::vector<std::string>& usingNamespaces) = 0;
};

}  // namespace sv
