/*
 * Writes a UI hierarchy as text, one line per active object. DumpAll picks and orders the root
 * canvases, Dump settles the layout and works out the path above its starting object, and
 * DumpObject writes a line and then recurses into the children. The output is meant for
 * comparison, so the order of the fields and the form of the numbers must stay stable.
 */
#include "platform/engine/ui/UITreeDump.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace sv {
namespace {

// Up to two decimals, without trailing zeros, at any size: a long list's content runs to
// hundreds of thousands of pixels and must not turn into "1.2e+06".
std::string Number(float value) {
    std::string out = fmt::format("{:.2f}", value);
    // The two decimals guarantee a point, so the zeros of the whole part are out of reach: "10.00"
    // becomes "10." and then "10", while "0.50" becomes "0.5".
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') {
        out.pop_back();
    }
    // A tiny negative such as -0.001 is formatted as "-0.00" and would otherwise end up as "-0".
    return out == "-0" ? "0" : out;
}

// Escapes line breaks so that an object stays on one line, and quotes and backslashes so that the
// end of the text is unambiguous.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void DumpObject(const GameObject& go, const std::string& parentPath, std::string& out) {
    // Leaves out the whole subtree, since nothing below an inactive object is active in the
    // hierarchy.
    if (!go.activeInHierarchy()) {
        return;
    }
    const std::string path = parentPath.empty() ? go.name() : parentPath + "/" + go.name();
    out += path;
    out += " alpha=" + Number(CanvasGroup::EffectiveAlpha(go));
    if (const auto* rect = dynamic_cast<const RectTransform*>(go.transform())) {
        const Rect r = rect->screenRect();
        out += fmt::format(" rect=({},{} {}x{})", Number(r.x), Number(r.y), Number(r.width),
                           Number(r.height));
    }
    // Text and images count only while enabled; the toggle and slider below are reported even when
    // the component is disabled.
    if (const auto* text = go.GetComponent<Text>(); text != nullptr && text->enabled()) {
        out += " text=" + Quoted(text->text());
    }
    if (const auto* image = go.GetComponent<Image>(); image != nullptr && image->enabled()) {
        out += " sprite=" + image->spriteName();
        if (image->type == ImageType::Filled) {
            out += " fill=" + Number(image->fillAmount());
        }
    }
    if (const auto* toggle = go.GetComponent<Toggle>()) {
        out += toggle->isOn() ? " toggle=on" : " toggle=off";
    }
    if (const auto* slider = go.GetComponent<Slider>()) {
        out += " slider=" + Number(slider->value());
    }
    out += '\n';
    for (const Transform* child : go.transform()->children()) {
        DumpObject(*child->gameObject(), path, out);
    }
}

}  // namespace

std::string UITreeDump::Dump(const GameObject& root) {
    Canvas::ForceUpdateCanvases();
    std::string out;
    std::string parentPath;
    // Climbs from the parent and puts each name in front: "Screen", then "UIRoot/Screen". A dump
    // of a subtree therefore shows full paths.
    for (const Transform* t = root.transform()->parent(); t != nullptr; t = t->parent()) {
        parentPath = parentPath.empty() ? t->gameObject()->name()
                                        : t->gameObject()->name() + "/" + parentPath;
    }
    DumpObject(root, parentPath, out);
    return out;
}

std::string UITreeDump::DumpAll() {
    std::vector<const Canvas*> roots;
    for (const Canvas* c : Canvas::allCanvases()) {
        // Nested canvases are skipped because the dump of the canvas above them already reaches
        // them as children.
        if (c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    // Stable, so canvases with the same sortingOrder keep the order in which allCanvases lists
    // them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::string out;
    for (const Canvas* c : roots) {
        out += Dump(*c->gameObject());
    }
    return out;
}

}  // namespace sv
