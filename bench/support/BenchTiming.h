#pragma once
// Wall-clock timing of one action, for benchmarks that measure their floor in the same run
// and report the ratio between the two.
#include <algorithm>
#include <chrono>
#include <vector>

namespace benchtiming {

template <typename Action>
double Seconds(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of `runs` timings: a shared machine makes single timings noisy.
template <typename Action>
double MedianSeconds(Action&& action, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(Seconds(action));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace benchtiming
