/*
 * Stores type annotations in registration order and picks them out by namespace prefix, with the
 * namespace cut from the type's full name.
 */
#include "framework/implicit/ImplicitTypeCatalog.h"

namespace sv {

// Built on the first call, so registrations made during static initialisation find it ready.
ImplicitTypeCatalog& ImplicitTypeCatalog::Program() {
    static ImplicitTypeCatalog catalog;
    return catalog;
}

std::vector<const ImplicitTypeEntry*> ImplicitTypeCatalog::Collect(
    const std::vector<std::string>& prefixes) const {
    std::vector<const ImplicitTypeEntry*> found;
    for (const std::string& prefix : prefixes) {
        for (const auto& entry : entries_) {
            // Plain text comparison: "sv::game" also matches "sv::gameplay".
            if (!entry->nameSpace.empty() && entry->nameSpace.starts_with(prefix)) {
                found.push_back(entry.get());
            }
        }
    }
    return found;
}

std::string ImplicitTypeCatalog::NamespaceOf(const std::string& typeName) {
    // The last "::" outside template arguments separates the namespace from the name.
    int depth = 0;
    // For "sv::Box<a::B>" the inner "::" sits at depth 1 and is passed over, so cut stays 2 and
    // the result is "sv".
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i + 1 < typeName.size(); ++i) {
        const char c = typeName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && typeName[i + 1] == ':') {
            cut = i;
            ++i;
        }
    }
    return cut == std::string::npos ? std::string() : typeName.substr(0, cut);
}

}  // namespace sv
