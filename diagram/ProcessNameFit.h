#pragma once
// Room for a process's name: the page draws a name in its shape's box, broken between words,
// and an ellipse leaves the box's corners out, so a long name would run over the outline. A
// new process is made large enough for its name to lie wholly inside its ellipse (its type
// stays: a thing's name is never drawn smaller than the usual type).
#include <string>

namespace PageLayout {

struct BoxSize {
    double width = 0, height = 0;
};

// The size of a new process named `name` at `charSize`: `usual` when the name fits inside the
// ellipse of a box that size, else the least size of the same proportions (its width in
// steps of a twentieth of an inch) at which it does.
BoxSize ProcessSizeForName(const std::string& name, double charSize, BoxSize usual);

}  // namespace PageLayout
