#pragma once
// Every failing drawing call throws an Error: a deleted shape, an index past the count, a cell
// the shape lacks, a name another shape holds, a master that is not there. Nothing in the
// layer ever leaves a dangling handle behind. A shape that is gone (deleted meanwhile by an
// event handler, or a handle naming none) throws the ShapeGone kind, which callers that go on
// after a handler deleted their shape catch; a cell name the shape lacks is a plain Error.
#include <stdexcept>
#include <string>

namespace drawing {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

class ShapeGone : public Error {
public:
    using Error::Error;
};

}  // namespace drawing
