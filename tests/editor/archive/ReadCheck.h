#pragma once
// Reads arbitrary bytes as a document and checks what a successful reading promises:
// every link bound at both ends within its scheme, attached lists symmetric, instances
// owned by objects of their scheme, and a saved copy that reads back alike. Shared by the
// robustness tests and the fuzz target.
#include <cstddef>
#include <cstdint>
#include <string>

namespace readcheck {

struct Outcome {
    bool read = false;    // false: the reading ended in an archive error
    std::string problem;  // empty when every promise holds
};

Outcome ReadAndCheck(const std::uint8_t* data, std::size_t size, int formatFlag);

}  // namespace readcheck
