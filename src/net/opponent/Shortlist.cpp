/*
 * Keeps a ranked list of scored choices by insertion and draws one at random from its top.
 */
#include "net/opponent/Shortlist.h"

#include <algorithm>
#include <span>

#include "platform/runtime/Random.h"

namespace tessivar {

void Shortlist::Add(int choice, float score) {
    // Lower scores move down one place until the new one fits. More than CellCount entries make
    // `at` throw.
    int rank = count++;
    for (; rank > 0 && candidates[rank - 1].score < score; --rank)
        candidates.at(rank) = candidates[rank - 1];
    candidates.at(rank) = {choice, score};
}

int Shortlist::WeightedSelectFromTop(int poolSize, Random& random) const {
    if (count <= 1) return At(0);
    const auto pool = std::span(candidates).first(std::min(poolSize, count));
    // Scores 9, 7 and 6 weigh 4, 2 and 1; a draw of 5 out of 7 takes the second.
    const auto weightOf = [&](const Candidate& candidate) { return candidate.score - pool.back().score + 1; };

    float total = 0;
    for (const auto& candidate : pool)
        total += weightOf(candidate);
    float draw = random.Range(0.f, total);
    for (const auto& candidate : pool)
        if ((draw -= weightOf(candidate)) <= 0) return candidate.choice;
    // Reached if rounding leaves a remainder after the last candidate.
    return At(0);
}

} // namespace tessivar
