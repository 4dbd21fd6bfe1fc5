#pragma once

#include <string>
#include <string_view>

namespace sv {

class IRandom;

// Random (version 4) GUIDs as text, drawn from an injected stream so tests can fix them.
class Guid {
public:
    // 36 characters: lower-case hexadecimal in 8-4-4-4-12 groups separated by hyphens.
    static std::string NewGuid(IRandom& random);
    // The same 128 bits as 32 hexadecimal digits without hyphens.
    static std::string NewCompactGuid(IRandom& random);
    // Whether text has the hyphenated 36-character form (either case).
    static bool IsHyphenated(std::string_view text);
};

}  // namespace sv
