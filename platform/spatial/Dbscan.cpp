/*
 * Groups 2D points into clusters by density, labelling each with a cluster number from 0 or as
 * noise. One expansion routine does the labelling and takes its neighbour search as a parameter;
 * the brute-force search and the grid plug into it and return the same neighbours, so both give
 * the same result. The grid is built once per run, and a query then tests just the points in the
 * cells around its own. Clusters are numbered in the order the index scan meets them.
 */
#include "platform/spatial/Dbscan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

namespace sv {
namespace {

// Working mark that never leaves Expand: the scan over all points replaces it. It must differ from
// kNoise and from cluster numbers, which start at 0.
constexpr std::int32_t kUnvisited = -2;

// The one distance rule both searches share, so they agree to the last bit.
inline float SqrDistance(float ax, float ay, float bx, float by) {
    const float dx = ax - bx;
    const float dy = ay - by;
    return dx * dx + dy * dy;
}

bool IsFinite(const Vector2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Classic DBSCAN expansion over any neighbour search. `query(p, out)` appends every
// neighbour of p (p itself included) to out, in any order: the labels do not depend on it.
template <class Query>
Dbscan::Result Expand(std::size_t count, std::int32_t minPoints, Query&& query) {
    Dbscan::Result result;
    result.labels.assign(count, kUnvisited);
    auto& labels = result.labels;
    // A point counts among its own neighbours, so a minPoints of 1 or less makes all points dense
    // and leaves no noise.
    const std::size_t dense = minPoints > 0 ? static_cast<std::size_t>(minPoints) : 0;

    std::vector<std::int32_t> neighbours;
    std::vector<std::int32_t> frontier;
    std::int32_t clusterCount = 0;
    // Gives the current neighbours to a cluster. Points that already belong to one are left alone,
    // so a border point within reach of two clusters stays with the one that got there first.
    const auto claim = [&](std::int32_t cluster) {
        for (const std::int32_t q : neighbours) {
            if (labels[q] == kUnvisited) {
                labels[q] = cluster;
                frontier.push_back(q);
            } else if (labels[q] == Dbscan::kNoise) {
                labels[q] = cluster;  // a border point: it is not dense, so it is not expanded
            }
        }
    };

    for (std::size_t p = 0; p < count; ++p) {
        if (labels[p] != kUnvisited) {
            continue;
        }
        // The buffer is reused and queries append to it, so it must be emptied before each one.
        neighbours.clear();
        query(static_cast<std::int32_t>(p), neighbours);
        if (neighbours.size() < dense) {
            // Noise is provisional here. With eps 1, minPoints 3 and points at x = 0, 1, 2, point
            // 0 finds two neighbours and is marked noise; point 1 finds three, opens cluster 0 and
            // takes point 0 back as a border point.
            labels[p] = Dbscan::kNoise;
            continue;
        }
        const std::int32_t cluster = clusterCount++;
        // Labelled before claim runs, so the point does not queue itself for a second query.
        labels[p] = cluster;
        frontier.clear();
        claim(cluster);
        // The frontier grows while it is walked, hence an index instead of iterators. A point is
        // queued only while unvisited, so it enters once and the loop ends.
        for (std::size_t head = 0; head < frontier.size(); ++head) {
            neighbours.clear();
            query(frontier[head], neighbours);
            // A point that is not dense keeps its label but does not pass the cluster on.
            if (neighbours.size() >= dense) {
                claim(cluster);
            }
        }
    }

    // Members listed by a counting pass over the labels come out in index order.
    std::vector<std::size_t> sizes(static_cast<std::size_t>(clusterCount), 0);
    for (const std::int32_t label : labels) {
        if (label >= 0) {
            ++sizes[static_cast<std::size_t>(label)];
        }
    }
    result.clusters.resize(static_cast<std::size_t>(clusterCount));
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        result.clusters[c].reserve(sizes[c]);
    }
    for (std::size_t p = 0; p < count; ++p) {
        if (labels[p] >= 0) {
            result.clusters[static_cast<std::size_t>(labels[p])].push_back(static_cast<std::int32_t>(p));
        }
    }
    return result;
}

// Points bucketed into square cells at least eps wide, ordered by row then column, so the
// three cells of one row next to a cell are one contiguous run of points.
class Grid {
public:
    Grid(std::span<const Vector2> points, float eps) : points_(points), eps2_(eps * eps) {
        // A hair wider than eps: a pair that passes the float distance test is then never
        // more than one cell apart. The floor keeps the cell count bounded for tiny eps.
        const double cell = std::max(static_cast<double>(std::fabs(eps)) * (1.0 + 1e-5), 1e-18);
        std::vector<Entry> entries;
        entries.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A point with a NaN or infinite coordinate has no cell, so it stays out of the grid.
            if (IsFinite(points[i])) {
                entries.push_back({CellOf(points[i].y, cell), CellOf(points[i].x, cell), static_cast<std::int32_t>(i)});
            }
        }
        // Sized before either builder runs, since both write into it. Points left out keep -1,
        // which Query tests for.
        cellOfPoint_.assign(points_.size(), -1);
        // A refusal comes before anything is stored, so the sorted layout starts from empty
        // members.
        if (!BuildDense(entries)) {
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return a.row != b.row ? a.row < b.row : a.column < b.column;
            });
            BuildCells(entries);
            BuildRuns();
        }
    }

    void Query(std::int32_t p, std::vector<std::int32_t>& out) const {
        const std::int32_t cell = cellOfPoint_[static_cast<std::size_t>(p)];
        if (cell < 0) {
            out.push_back(p);  // a point off the plane has only itself
            return;
        }
        const float px = points_[static_cast<std::size_t>(p)].x;
        const float py = points_[static_cast<std::size_t>(p)].y;
        // Up to three runs, one per row; a row without points has an empty run. The point finds
        // itself here at distance 0, so it needs no special case.
        for (const Run& run : runs_[static_cast<std::size_t>(cell)]) {
            for (std::int32_t k = run.begin; k < run.end; ++k) {
                const std::size_t at = static_cast<std::size_t>(k);
                if (SqrDistance(px, py, xs_[at], ys_[at]) <= eps2_) {
                    out.push_back(index_[at]);
                }
            }
        }
    }

private:
    struct Entry {
        std::int64_t row;
        std::int64_t column;
        std::int32_t index;
    };
    // An occupied cell of the sorted layout; its points are at positions begin up to but not
    // including end.
    struct Cell {
        std::int64_t row;
        std::int64_t column;
        std::int32_t begin;
        std::int32_t end;
    };
    // Half-open range of positions in xs_, ys_ and index_. The default is empty, so a row that was
    // never filled costs nothing in a query.
    struct Run {
        std::int32_t begin = 0;
        std::int32_t end = 0;
    };

    static std::int64_t CellOf(float coordinate, double cell) {
        constexpr double kLimit = 9007199254740992.0;  // 2^53: keeps the conversion defined
        // Floor, not truncation: with a cell of 2, -0.5 goes to cell -1 and 0.5 to cell 0.
        // Truncation would put both in 0, making that cell twice as wide as the rest.
        return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / cell), -kLimit, kLimit));
    }

    // Copies coordinates in cell order so a query reads them in sequence; index_ leads from a
    // position back to the caller's point number.
    void Append(std::int32_t index) {
        xs_.push_back(points_[static_cast<std::size_t>(index)].x);
        ys_.push_back(points_[static_cast<std::size_t>(index)].y);
        index_.push_back(index);
    }

    // Points spread over a bounded area (the battlefield case) get a dense row-major array
    // of cells filled by a counting sort; false when the cells would far outnumber the points.
    bool BuildDense(const std::vector<Entry>& entries) {
        if (entries.empty()) {
            return false;
        }
        std::int64_t minRow = entries[0].row, maxRow = minRow, minColumn = entries[0].column, maxColumn = minColumn;
        for (const Entry& e : entries) {
            minRow = std::min(minRow, e.row);
            maxRow = std::max(maxRow, e.row);
            minColumn = std::min(minColumn, e.column);
            maxColumn = std::max(maxColumn, e.column);
        }
        // Memory stays in proportion to the points: 10 points allow at most 56 cells.
        const auto limit = static_cast<std::int64_t>(4 * entries.size() + 16);
        const std::int64_t width = maxColumn - minColumn + 1;
        const std::int64_t height = maxRow - minRow + 1;
        // Width and height are tested on their own first, so the product is taken only of small
        // numbers and cannot overflow.
        if (width > limit || height > limit || width * height > limit) {
            return false;
        }
        const auto cellOf = [&](const Entry& e) {
            return static_cast<std::size_t>((e.row - minRow) * width + (e.column - minColumn));
        };
        // Counts go one slot ahead, so the running sum turns start[c] into the first position of
        // cell c and start[c + 1] into its end. Cells holding 2, 0 and 1 points give 0, 2, 2, 3.
        std::vector<std::int32_t> start(static_cast<std::size_t>(width * height) + 1, 0);
        for (const Entry& e : entries) {
            ++start[cellOf(e) + 1];
        }
        for (std::size_t c = 1; c < start.size(); ++c) {
            start[c] += start[c - 1];
        }
        std::vector<std::int32_t> order(entries.size());
        // A separate copy moves forward as points are placed; `start` itself is still needed for
        // the runs.
        std::vector<std::int32_t> cursor(start.begin(), start.end() - 1);
        for (const Entry& e : entries) {
            const std::size_t c = cellOf(e);
            order[static_cast<std::size_t>(cursor[c]++)] = e.index;
            cellOfPoint_[static_cast<std::size_t>(e.index)] = static_cast<std::int32_t>(c);
        }
        xs_.reserve(order.size());
        ys_.reserve(order.size());
        index_.reserve(order.size());
        for (const std::int32_t index : order) {
            Append(index);
        }
        runs_.resize(start.size() - 1);
        for (std::int64_t row = 0; row < height; ++row) {
            for (std::int64_t column = 0; column < width; ++column) {
                const auto c = static_cast<std::size_t>(row * width + column);
                if (start[c] == start[c + 1]) {
                    continue;  // no point asks for an empty cell's runs
                }
                // Columns are cut off at the grid's edges. In a row-major array, one column too
                // far would belong to the neighbouring row.
                const std::int64_t first = std::max<std::int64_t>(column - 1, 0);
                const std::int64_t last = std::min<std::int64_t>(column + 1, width - 1);
                for (int dy = -1; dy <= 1; ++dy) {
                    const std::int64_t r = row + dy;
                    if (r >= 0 && r < height) {
                        // From the start of the first cell to the end of the last. With width 4,
                        // the cell at row 1, column 0 gets start[4] to start[6] for its own row.
                        runs_[c][static_cast<std::size_t>(dy + 1)] = {start[static_cast<std::size_t>(r * width + first)],
                                                                      start[static_cast<std::size_t>(r * width + last + 1)]};
                    }
                }
            }
        }
        return true;
    }

    // Needs entries sorted by row and column: a cell is closed as soon as the next entry differs,
    // so unsorted input would split it into several.
    void BuildCells(const std::vector<Entry>& entries) {
        xs_.reserve(entries.size());
        ys_.reserve(entries.size());
        index_.reserve(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const Entry& e = entries[k];
            if (cells_.empty() || cells_.back().row != e.row || cells_.back().column != e.column) {
                // Starts empty at position k; the increment below then counts this entry and those
                // that follow. Position k matches the arrays because one point is appended per
                // entry.
                cells_.push_back({e.row, e.column, static_cast<std::int32_t>(k), static_cast<std::int32_t>(k)});
            }
            ++cells_.back().end;
            cellOfPoint_[static_cast<std::size_t>(e.index)] = static_cast<std::int32_t>(cells_.size() - 1);
            Append(e.index);
        }
    }

    // Only occupied cells exist in this layout, so neighbours are found by binary search in the
    // sorted list.
    void BuildRuns() {
        const auto before = [](const Cell& c, std::pair<std::int64_t, std::int64_t> key) {
            return c.row != key.first ? c.row < key.first : c.column < key.second;
        };
        runs_.resize(cells_.size());
        for (std::size_t c = 0; c < cells_.size(); ++c) {
            for (int dy = -1; dy <= 1; ++dy) {
                const std::int64_t row = cells_[c].row + dy;
                const std::int64_t column = cells_[c].column;
                const auto first = std::lower_bound(cells_.begin(), cells_.end(), std::pair{row, column - 1}, before);
                // The upper key is exclusive: for column 5 the searches use 4 and 7, which takes
                // in columns 4, 5 and 6. It can start at `first` because its key is larger.
                const auto last = std::lower_bound(first, cells_.end(), std::pair{row, column + 2}, before);
                if (first != last) {
                    // Cells next to each other in the sorted list hold adjacent positions, so one
                    // range covers them even if a column between them is empty.
                    runs_[c][static_cast<std::size_t>(dy + 1)] = {first->begin, std::prev(last)->end};
                }
            }
        }
    }

    // Not owned: the caller's points must outlive the grid, since queries read them.
    std::span<const Vector2> points_;
    float eps2_;
    std::vector<Cell> cells_;
    // Indexed by cell number, then by row offset plus one: the row before, the cell's own row, the
    // row after.
    std::vector<std::array<Run, 3>> runs_;
    std::vector<std::int32_t> cellOfPoint_;
    std::vector<float> xs_;
    std::vector<float> ys_;
    std::vector<std::int32_t> index_;
};

}  // namespace

// Compares each queried point with all points, so the cost grows with the square of their number.
Dbscan::Result Dbscan::RunBruteForce(std::span<const Vector2> points, float eps, std::int32_t minPoints) {
    const float eps2 = eps * eps;
    return Expand(points.size(), minPoints, [&](std::int32_t p, std::vector<std::int32_t>& out) {
        const Vector2& a = points[static_cast<std::size_t>(p)];
        for (std::size_t q = 0; q < points.size(); ++q) {
            const Vector2& b = points[q];
            // The index test keeps a NaN point in its own neighbourhood, where the distance test
            // would fail; Grid::Query does the same for points without a cell.
            if (static_cast<std::int32_t>(q) == p || SqrDistance(a.x, a.y, b.x, b.y) <= eps2) {
                out.push_back(static_cast<std::int32_t>(q));
            }
        }
    });
}

Dbscan::Result Dbscan::Run(std::span<const Vector2> points, float eps, std::int32_t minPoints) {
    // Without a finite radius every point may neighbour every other: no grid helps.
    if (!std::isfinite(eps * eps)) {
        // An eps of 1e20 is finite but its square overflows float, so it ends up here as well.
        return RunBruteForce(points, eps, minPoints);
    }
    const Grid grid(points, eps);
    return Expand(points.size(), minPoints,
                  [&](std::int32_t p, std::vector<std::int32_t>& out) { grid.Query(p, out); });
}

}  // namespace sv
