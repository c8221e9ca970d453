#pragma once
// Timing of one action, for benchmarks that measure their floor in the same run and report
// the ratio between the two. The processor time of the process is measured, not the wall
// clock: on a shared machine the wall clock counts the time spent waiting for a processor.
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace benchtiming {

inline double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Action>
double Seconds(Action&& action) {
    const double start = ProcessSeconds();
    action();
    return ProcessSeconds() - start;
}

// The median of timings (not empty): a shared machine makes single timings noisy.
inline double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median of `runs` timings of `action`.
template <typename Action>
double MedianSeconds(Action&& action, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(Seconds(action));
    return Median(std::move(times));
}

}  // namespace benchtiming
