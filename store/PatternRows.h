#pragma once
// The rows of the patterns (tblAlgorithmShape, tblAlgorithmConnector).
#include "store/StatementChannel.h"

#include <string>
#include <vector>

namespace PatternRows {

// The names of the patterns, in the order they were first stored.
std::vector<std::string> PatternNames();
// The pattern's shape rows, every column in the table's order: containers before what they
// hold, then from the top of the page down and from the left.
StatementChannel::Rows ShapesOfPattern(const std::string& pattern);
// The pattern's link rows whose origin is one of its shapes, every column, oldest first.
StatementChannel::Rows LinksOfPattern(const std::string& pattern);
// Deletes the pattern's rows, all or none (a failure has been reported).
void DeletePattern(const std::string& pattern);

}  // namespace PatternRows
