#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace sv {

// The contents of a text or JSON file of the assets folder.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : text_(std::move(text)) {
        SetName(std::move(name));
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace sv
