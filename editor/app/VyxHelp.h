#pragma once
// Help > Help Topics: the program's help text in a window of its own.
class QWidget;

namespace vyx {

void ShowHelpTopics(QWidget* parent);

}  // namespace vyx
