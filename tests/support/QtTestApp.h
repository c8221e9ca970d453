#pragma once
// One QApplication for a test program that shows widgets (offscreen). Call before any
// widget is made; later calls do nothing.
namespace testsupport {

void EnsureQtApplication();

}  // namespace testsupport
