#pragma once
// Sentences the text writes in a wording of their own, put into the wording the parser
// reads: "O must be s for P to occur." is "s O handles P."; "A exhibits B, which can be x or
// y, and C." is "A exhibits B, and C." and "B can be x or y.", for any member of the list.
#include <string>
#include <vector>

namespace GeneratedForms {

// The sentences that state what `sentence` states; the sentence alone for any other form.
std::vector<std::string> ReadableParts(const std::string& sentence);

}  // namespace GeneratedForms
