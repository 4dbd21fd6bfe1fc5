#pragma once

#include <string>
#include <string_view>

namespace sv {

// Material property names interned to ids, so hot code sets properties without hashing text.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    static std::string PropertyName(int id);
};

}  // namespace sv
