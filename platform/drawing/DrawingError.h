#pragma once
// Every failing drawing call throws this: a deleted shape, an index past the count, a cell the
// shape lacks, a name another shape holds, a master that is not there. Callers that go on
// after a failing step catch it; nothing in the layer ever leaves a dangling handle behind.
#include <stdexcept>
#include <string>

namespace drawing {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace drawing
