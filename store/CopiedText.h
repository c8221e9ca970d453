#pragma once
// A text column as a copied row takes it: a NULL the source left becomes the empty text, so
// that copies compare and read as texts.
#include <string>

inline std::string TextOrEmpty(const std::string& expression) {
    return "IFNULL(" + expression + ", '')";
}
