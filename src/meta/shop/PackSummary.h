#pragma once

#include <string>

namespace tessivar {

struct PackResult;

// One line on what a pack brought: whether it was free, its new cards, its duplicates and their dust.
std::string BuildSummaryText(const PackResult& pack);

} // namespace tessivar
