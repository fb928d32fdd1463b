#pragma once

#include <vector>

namespace Bench {

/// Measurements of one kind, such as the milliseconds of many frames.
class Samples {
public:
    void Add(double value) { values.push_back(value); }
    size_t Count() const { return values.size(); }
    double Median() const { return Percentile(50); }
    /// The least value that so many percent of them don't exceed; 0 if there are none.
    double Percentile(double percent) const;
    double Most() const { return Percentile(100); }

private:
    std::vector<double> values;
};

}  // namespace Bench
