#pragma once
// The font description symbols carry and the file stores, value for value.
#include <cstdint>
#include <string>

namespace vyx {

struct LogFont {
    // Grouped as stored: five 32-bit values, eight bytes, the face name.
    std::int32_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
    std::uint8_t italic = 0, underline = 0, strikeOut = 0, charSet = 0;
    std::uint8_t outPrecision = 0, clipPrecision = 0, quality = 0, pitchAndFamily = 0;
    std::string faceName;
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

}  // namespace vyx
