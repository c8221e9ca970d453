#include "editor/model/TextEncoding.h"

#include "editor/model/BaseFigure.h"
#include "editor/model/Figure.h"
#include "editor/model/VyxDocument.h"

#include <cstdint>

namespace vyx {

bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t follow = 0;
        std::uint32_t code = 0, least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            follow = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (bytes.size() - i - 1 < follow) return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto b = static_cast<std::uint8_t>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            code = (code << 6) | (b & 0x3F);
        }
        // Over-long forms, surrogates and values beyond Unicode are not UTF-8 text.
        if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += follow + 1;
    }
    return true;
}

TextEncoding StringEncoding(const VyxDocument& doc) {
    for (const auto& thing : doc.things) {
        for (const std::string* s : {&thing->name, &thing->attributes, &thing->parts, &thing->services,
                                     &thing->specializations, &thing->comments})
            if (!IsUtf8(*s)) return TextEncoding::EightBit;
    }
    for (const auto& scheme : doc.schemes) {
        for (const auto& symbol : scheme->symbols)
            if (symbol && !IsUtf8(symbol->name)) return TextEncoding::EightBit;
    }
    return TextEncoding::Utf8;
}

}  // namespace vyx
