#pragma once

#include <array>

#include "actionqueue/BoardCell.h"

namespace tessivar {

class Random;

// Scored candidates for one choice: cells of a board, or slots of a hand.
class Shortlist {
public:
    // Keeps them sorted, the highest score first; of equal scores the earlier one stays ahead.
    void Add(int choice, float score);

    // The candidate of that rank, or -1 when there are not so many.
    int At(int rank) const { return rank < count ? candidates[rank].choice : -1; }

    // One of the best `poolSize`, each weighted by its lead over the last of them plus one; -1 when empty.
    int WeightedSelectFromTop(int poolSize, Random& random) const;

private:
    struct Candidate {
        int choice;
        float score;
    };

    std::array<Candidate, CellCount> candidates{};
    int count = 0;
};

} // namespace tessivar
