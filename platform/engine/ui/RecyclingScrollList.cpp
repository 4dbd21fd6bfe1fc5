/*
 * Shows a list of itemCount_ items with a small set of reused cell objects. Init builds the pool,
 * sizes the content to the full list and rewinds it; Refresh then turns the scroll offset into the
 * first item to show and has PlaceCell move and fill the cells whose item changed. Refresh runs
 * from the scroll listener and again in LateUpdate, and firstShown_ lets it return early when the
 * list has not moved by a whole cell.
 */
#include "platform/engine/ui/RecyclingScrollList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace sv {

// listener_ is left at 0, since the source's handle does not belong to the clone and a non-zero
// value would keep OnEnable from registering.
RecyclingScrollList::RecyclingScrollList(const RecyclingScrollList& other)
    : UIBehaviour(other),
      scrollRect(other.scrollRect),
      cellTemplate(other.cellTemplate),
      direction(other.direction),
      cellSize(other.cellSize),
      spacing(other.spacing),
      poolSize(other.poolSize),
      fill_(other.fill_),
      cells_(other.cells_),
      itemCount_(other.itemCount_),
      firstShown_(other.firstShown_) {}

ScrollRect* RecyclingScrollList::List() const {
    ScrollRect* list = scrollRect.get();
    return list != nullptr ? list : GetComponent<ScrollRect>();
}

float RecyclingScrollList::Stride() const {
    return cellSize[Axis()] + spacing;
}

float RecyclingScrollList::ScrollOffset() const {
    const ScrollRect* list = List();
    const RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content == nullptr) {
        return 0.0f;
    }
    const Vector2 position = content->anchoredPosition();
    // Scrolling on moves vertical content up (y grows) but horizontal content left (x falls), so x
    // is negated to make the offset grow towards later items in both directions.
    return direction == ListDirection::Vertical ? position.y : -position.x;
}

int RecyclingScrollList::PoolTarget() const {
    if (poolSize > 0) {
        return poolSize;
    }
    const ScrollRect* list = List();
    const float view = list != nullptr ? list->viewBounds().size()[Axis()] : 0.0f;
    const float stride = Stride();
    // A 450 pixel view with a stride of 100 gives ceil(4.5) + 2 = 7 cells.
    return stride > 0.0f ? static_cast<int>(std::ceil(view / stride)) + 2 : 1;
}

bool RecyclingScrollList::EnsurePool() {
    const ScrollRect* list = List();
    RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content == nullptr) {
        Debug::LogError(fmt::format("Recycling list \"{}\" has no scroll content", name()));
        return false;
    }
    const GameObject* original = cellTemplate.get();
    if (original == nullptr) {
        Debug::LogError(fmt::format("Recycling list \"{}\" has no cell template", name()));
        return false;
    }
    // Cells whose object is gone are dropped before counting, so the loop below replaces them. The
    // pool only grows here; a smaller target leaves the extra cells in place.
    std::erase_if(cells_, [](const Cell& c) { return !c.object; });
    const int target = PoolTarget();
    while (static_cast<int>(cells_.size()) < target) {
        GameObject* copy = Object::Instantiate(original, content);
        copy->SetActive(false);
        cells_.push_back({copy, -1});
    }
    return true;
}

void RecyclingScrollList::SizeContent() const {
    const ScrollRect* list = List();
    RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    // The last item has no gap after it: 10 items of 100 with spacing 10 take 110 * 10 - 10 =
    // 1090.
    const float length =
        itemCount_ > 0 ? Stride() * static_cast<float>(itemCount_) - spacing : 0.0f;
    if (direction == ListDirection::Vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, length});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({length, 0});
    }
}

void RecyclingScrollList::PlaceCell(Cell& cell, int index) const {
    GameObject* go = cell.object.get();
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    // Set before the fill callback runs, so IndexOf and CellFor already answer for this cell
    // inside it.
    cell.index = index;
    if (rect != nullptr) {
        const float along = Stride() * static_cast<float>(index);
        if (direction == ListDirection::Vertical) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            // Items run down from the content's top while y points up, hence the minus: item 3 at
            // stride 110 sits at -330.
            rect->SetAnchoredPosition({0, -along});
        } else {
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetPivot({0, 0.5f});
            rect->SetAnchoredPosition({along, 0});
        }
        rect->SetSizeDelta(cellSize);
    }
    go->SetActive(true);
    if (fill_) {
        fill_(index, go);
    }
}

void RecyclingScrollList::Init(int count) {
    itemCount_ = std::max(0, count);
    if (!EnsurePool()) {
        return;
    }
    for (Cell& cell : cells_) {
        // Forgetting the old index makes Refresh place and fill the cell again even when it lands
        // on the same item, which is how changed item data gets shown.
        cell.index = -1;
    }
    SizeContent();
    if (ScrollRect* list = List()) {
        list->StopMovement();
        list->content->SetAnchoredPosition(Vector2::zero());
    }
    // No valid first item is -1, so Refresh cannot take its early return.
    firstShown_ = -1;
    Refresh();
}

void RecyclingScrollList::RecycleAll() {
    itemCount_ = 0;
    firstShown_ = -1;
    for (Cell& cell : cells_) {
        cell.index = -1;
        if (GameObject* go = cell.object.get()) {
            go->SetActive(false);
        }
    }
    SizeContent();
}

void RecyclingScrollList::Refresh() {
    const int pool = static_cast<int>(cells_.size());
    if (pool == 0 || itemCount_ == 0) {
        return;
    }
    const float stride = Stride();
    const int wanted = stride > 0.0f ? static_cast<int>(std::floor(ScrollOffset() / stride)) : 0;
    // An elastic pull past the start gives a negative index, and one past the end would run off
    // the list. With 20 items and 7 cells the first item stays within 0 to 13.
    const int first = std::clamp(wanted, 0, std::max(0, itemCount_ - pool));
    if (first == firstShown_) {
        return;
    }
    firstShown_ = first;
    for (int index = first; index < first + pool; ++index) {
        // The modulo gives an item the same slot as long as it stays in view. With 5 cells, going
        // from items 3-7 to 4-8 changes only slot 3, which drops item 3 and takes item 8.
        Cell& cell = cells_[index % pool];
        if (!cell.object) {
            continue;
        }
        if (index >= itemCount_) {
            cell.index = -1;
            cell.object->SetActive(false);
        } else if (cell.index != index) {
            PlaceCell(cell, index);
        }
    }
}

int RecyclingScrollList::IndexOf(const GameObject& cell) const {
    for (const Cell& c : cells_) {
        if (c.object.get() == &cell) {
            return c.index;
        }
    }
    return -1;
}

GameObject* RecyclingScrollList::CellFor(int index) const {
    for (const Cell& c : cells_) {
        // Hidden cells carry -1, so without the index check a request for -1 would return one of
        // them.
        if (c.index == index && index >= 0) {
            return c.object.get();
        }
    }
    return nullptr;
}

void RecyclingScrollList::OnEnable() {
    if (ScrollRect* list = List(); list != nullptr && listener_ == 0) {
        // A handle, not `this`: a cloned list's copy of the listener then follows the clone.
        const Ref<RecyclingScrollList> self(this);
        listener_ = list->onValueChanged.AddListener([self](Vector2) {
            if (self) {
                self->Refresh();
            }
        });
    }
}

void RecyclingScrollList::OnDisable() {
    if (ScrollRect* list = List(); list != nullptr && listener_ != 0) {
        list->onValueChanged.RemoveListener(listener_);
    }
    // Cleared even when the scroll list is gone, so the next OnEnable can register again.
    listener_ = 0;
}

// Catches content moves that raised no scroll event.
void RecyclingScrollList::LateUpdate() {
    Refresh();
}

}  // namespace sv
