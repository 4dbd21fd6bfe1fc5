#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

class ScrollRect;

enum class ListDirection { Vertical, Horizontal };

// A long list shown through a fixed pool of cells: as the scroll list moves, the cells that
// leave one end are moved to the other and refilled by index through the fill callback.
// Vertical lists run from the top of the content down, horizontal ones from the left.
class RecyclingScrollList : public UIBehaviour {
public:
    using FillCallback = std::function<void(int index, GameObject* cell)>;

    RecyclingScrollList() = default;
    // A clone registers its own scroll listener when it is enabled.
    RecyclingScrollList(const RecyclingScrollList& other);

    Ref<ScrollRect> scrollRect;  // the scroll list on this object when not set
    Ref<GameObject> cellTemplate;
    ListDirection direction = ListDirection::Vertical;
    Vector2 cellSize{100.0f, 100.0f};
    float spacing = 0.0f;
    // Cells made; 0 makes enough to cover the viewport with one to spare at each end.
    int poolSize = 0;

    void SetFillCallback(FillCallback fill) { fill_ = std::move(fill); }
    // Shows `count` items from the start of the list, refilling every shown cell.
    void Init(int count);
    // Hides every cell and forgets the items.
    void RecycleAll();
    // Refills the cells whose items changed since the list last moved.
    void Refresh();

    int itemCount() const { return itemCount_; }
    // The item a cell shows, or -1.
    int IndexOf(const GameObject& cell) const;
    // The cell showing an item, or null when it is not in view.
    GameObject* CellFor(int index) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Cell {
        Ref<GameObject> object;
        int index = -1;
    };

    ScrollRect* List() const;
    int Axis() const { return direction == ListDirection::Vertical ? 1 : 0; }
    float Stride() const;
    float ScrollOffset() const;
    bool EnsurePool();
    int PoolTarget() const;
    void SizeContent() const;
    void PlaceCell(Cell& cell, int index) const;

    FillCallback fill_;
    std::vector<Cell> cells_;
    int itemCount_ = 0;
    int listener_ = 0;
    int firstShown_ = -1;
};

}  // namespace sv
