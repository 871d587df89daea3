#pragma once
// Where the entries of a list stand on the plane, for searches near a point that must meet
// them in the list's order. An entry is filed by its rank (its place in the list) in every
// cell of a uniform grid that its rectangle touches, in one of a few buckets (a battle's
// sides), and each cell keeps its ranks in ascending order: a search merges the few sorted
// cells it reads instead of sorting what it found.
//
// The grid has no edge: a fixed table of cells repeats across the plane, so an entry far out
// shares a cell with others, which only adds to the entries a search meets. An entry too
// large for a few cells, or not placed (a rectangle that is not a number or lies too far
// out), is filed near every point; a search meets a placed one only where its rectangle is.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qor::game {

class RankGrid {
public:
    struct Rect {
        double left, top, right, bottom;
        // Placed: every side a number, none too far out for a cell number.
        bool finite() const;
        bool touches(const Rect& other) const;
        // Not placed: filed near every point.
        static Rect nowhere();
    };

    RankGrid(double cellSize, int columns, int rows, int buckets, int mostCellsFiled);

    // Forgets every entry; the cells keep their memory.
    void clear();
    // Files the rank where its rectangle lies, in the bucket; moves it when it is filed.
    // Moving an entry within the cells it is in costs no cell's update.
    void file(std::uint32_t rank, const Rect& where, int bucket);
    void unfile(std::uint32_t rank);
    bool filed(std::uint32_t rank) const { return rank < slots_.size() && slots_[rank].filed != Filed::No; }

    // Appends to `ranks`, in ascending order and each once, every rank filed in a bucket of
    // the mask (bit b for bucket b) whose rectangle may touch `near`, the entries not placed
    // included. Returns false, appending nothing, when `near` is not placed.
    bool gather(const Rect& near, unsigned buckets, std::vector<std::uint32_t>& ranks);

private:
    enum class Filed : std::uint8_t { No, Cells, Everywhere };
    struct Slot {
        Rect rect;
        std::uint64_t gathered;   // the last search that met it: an entry in several cells is taken once
        std::int64_t x0, y0, x1, y1;  // the cells it is filed in
        int bucket;
        Filed filed;
    };

    std::int64_t cellOf(double v) const;
    std::size_t cellAt(int bucket, std::int64_t column, std::int64_t row) const;
    bool sameCells(const Slot& s, const Rect& r, int bucket) const;
    void fileInCells(std::uint32_t rank);
    static void insertRank(std::vector<std::uint32_t>& ranks, std::uint32_t rank);
    static void eraseRank(std::vector<std::uint32_t>& ranks, std::uint32_t rank);
    // Merges the sorted runs of ranks[from..] that start at runs_ into one sorted run.
    void mergeRuns(std::vector<std::uint32_t>& ranks, std::size_t from);

    double cellSize_;
    int columns_, rows_, buckets_, mostCellsFiled_;
    std::vector<Slot> slots_;                        // by rank
    std::vector<std::vector<std::uint32_t>> cells_;  // bucket by bucket, row by row, each in rank order
    std::vector<std::size_t> usedCells_;             // the cells filed in since the last clear
    std::vector<std::uint32_t> everywhere_;          // in rank order
    std::vector<std::size_t> inCells_;               // by bucket: how many entries are filed in cells
    std::uint64_t searches_ = 0;
    std::vector<std::size_t> runs_, nextRuns_;  // a search's sorted runs, and a merge's
    std::vector<std::uint32_t> merged_;
};

}  // namespace qor::game
