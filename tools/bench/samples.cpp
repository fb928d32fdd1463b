/*
 * Finds percentiles by nearest rank in a sorted copy, which leaves the samples in order.
 */
#include "bench/samples.h"

#include <algorithm>
#include <cmath>

namespace Bench {

double Samples::Percentile(double percent) const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    const double rank = std::ceil(percent / 100 * static_cast<double>(sorted.size()));
    // Zero percent gives rank 0, raised to 1: the least value.
    return sorted[std::clamp<size_t>(static_cast<size_t>(rank), 1, sorted.size()) - 1];
}

}  // namespace Bench
