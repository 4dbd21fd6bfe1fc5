#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sv {

// Where a reader is inside a JSON value ("chestStorage[2].Type"), for error messages. Keys are
// kept as views into the field declarations or the document, which outlive the read.
class JsonPath {
public:
    void PushKey(std::string_view key) { segments_.emplace_back(key); }
    void PushIndex(std::size_t index) { segments_.emplace_back(index); }
    void Pop() { segments_.pop_back(); }

    std::string ToString() const;

private:
    std::vector<std::variant<std::string_view, std::size_t>> segments_;
};

// Pushes a segment for one scope.
class JsonPathScope {
public:
    JsonPathScope(JsonPath& path, std::string_view key) : path_(path) { path_.PushKey(key); }
    JsonPathScope(JsonPath& path, std::size_t index) : path_(path) { path_.PushIndex(index); }
    ~JsonPathScope() { path_.Pop(); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    JsonPath& path_;
};

}  // namespace sv
