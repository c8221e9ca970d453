#pragma once
// The Qt application a benchmark with widgets or text needs, offscreen unless a platform is
// set: benchmarks run without a display.
#include <QApplication>

#include <cstdlib>

namespace benchapp {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "benchmark";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Left to the process's end on purpose: a static application would be destroyed after the
    // toolkit's own statics made during the run (its pointing devices), and crash the exit.
    new QApplication(argc, argv);
}

}  // namespace benchapp
