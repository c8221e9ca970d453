#include "tests/support/QtTestApp.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace testsupport {

namespace {

int gArgc = 1;
char gName[] = "tests";
char* gArgv[] = {gName, nullptr};
std::unique_ptr<QApplication> gApp;

void MakeApplication() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    gApp = std::make_unique<QApplication>(gArgc, gArgv);
}

// The application made for the tests is destroyed after the last test, while Qt's own
// globals still live: one destroyed at exit, after them, crashes once input events were sent.
class QtAppEnvironment : public ::testing::Environment {
public:
    void TearDown() override { gApp.reset(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace

void EnsureQtApplication() { MakeApplication(); }

}  // namespace testsupport
