#include "platform/drawing/FontAdvance.h"

#include <array>

namespace drawing {

namespace {

constexpr unsigned char kFirstPrintable = ' ';
constexpr unsigned char kLastPrintable = '~';

// DejaVu Sans's advances from ' ' to '~', in ems.
constexpr std::array<double, kLastPrintable - kFirstPrintable + 1> kAdvances = {
    0.3179, 0.4009, 0.4600, 0.8379, 0.6362, 0.9502, 0.7798, 0.2749, 0.3901, 0.3901,  // ' '-')'
    0.5000, 0.8379, 0.3179, 0.3608, 0.3179, 0.3369, 0.6362, 0.6362, 0.6362, 0.6362,  // '*'-'3'
    0.6362, 0.6362, 0.6362, 0.6362, 0.6362, 0.6362, 0.3369, 0.3369, 0.8379, 0.8379,  // '4'-'='
    0.8379, 0.5308, 1.0000, 0.6841, 0.6860, 0.6982, 0.7700, 0.6318, 0.5752, 0.7749,  // '>'-'G'
    0.7520, 0.2949, 0.2949, 0.6558, 0.5571, 0.8628, 0.7480, 0.7871, 0.6030, 0.7871,  // 'H'-'Q'
    0.6948, 0.6348, 0.6108, 0.7319, 0.6841, 0.9888, 0.6851, 0.6108, 0.6851, 0.3901,  // 'R'-'['
    0.3369, 0.3901, 0.8379, 0.5000, 0.5000, 0.6128, 0.6348, 0.5498, 0.6348, 0.6152,  // '\'-'e'
    0.3521, 0.6348, 0.6338, 0.2778, 0.2778, 0.5791, 0.2778, 0.9741, 0.6338, 0.6118,  // 'f'-'o'
    0.6348, 0.6348, 0.4111, 0.5210, 0.3921, 0.6338, 0.5918, 0.8179, 0.5918, 0.5918,  // 'p'-'y'
    0.5249, 0.6362, 0.3369, 0.6362, 0.8379,                                          // 'z'-'~'
};

// A letter outside ASCII (an accented one, most often) is measured as a wide Latin letter:
// too wide a name keeps lines off it, too narrow one lets them run through it.
constexpr double kOtherAdvance = 0.75;

}  // namespace

double FontAdvance(unsigned char lead) {
    if (lead < kFirstPrintable || lead > kLastPrintable) return kOtherAdvance;
    return kAdvances[lead - kFirstPrintable];
}

}  // namespace drawing
