// The drawing model, which has no windowing program, measures a name about as wide as the
// page font draws it: measured narrower, lines routed off the name run through its letters.
#include "platform/drawing/Geometry.h"
#include "platform/drawing/qt/PageFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameMeasure, AModelNameIsAsWideAsThePageFontDrawsIt) {
    constexpr double kCharSize = 0.1667;
    for (const std::string name : {"Water", "Lending", "Librarian", "Withdrawal Request", "Mill", "WWW"}) {
        const double drawn = drawing::qt::TextWidth(name, kCharSize);
        ASSERT_GT(drawn, 0) << name;
        const double measured = drawing::RoomOfText(name, kCharSize).width;
        EXPECT_NEAR(measured, drawn, 0.05 * drawn) << name;
    }
}

}  // namespace
