// A process's name is read whole: typed, and after the system is opened again, its text,
// measured in the type the page draws it in and broken between words as the page breaks it,
// lies inside the process's ellipse. A name that fits keeps the usual ellipse; a longer one
// gets a larger ellipse of the same proportions, in the usual type. The row holds the size
// drawn.
#include "platform/drawing/qt/PageFont.h"
#include "store/ShapeRows.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

enum class Fitted { AsUsual, LargerEllipse };

struct NamedProcess {
    const char* sentence;
    const char* process;
    Fitted fitted;
};

std::ostream& operator<<(std::ostream& os, const NamedProcess& p) { return os << p.process; }

class ProcessNames : public TypingTest, public ::testing::WithParamInterface<NamedProcess> {
protected:
    double cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

    void expectNameInsideItsEllipse(const char* when) {
        SCOPED_TRACE(when);
        const NamedProcess& p = GetParam();
        const drawing::Shape process = shapeNamed(p.process);
        ASSERT_FALSE(process.IsNothing()) << p.process;
        const double width = cell(process, "Width"), height = cell(process, "Height");
        const double type = cell(process, "Char.Size");
        const double scale = view()->zoom();
        const double room = (width - cell(process, "LeftMargin") - cell(process, "RightMargin")) * scale;
        const QFontMetricsF metrics(drawing::qt::PageFont(type, scale));
        const QRectF text = metrics.boundingRect(QRectF(0, 0, room, 1e6),
                                                 Qt::AlignHCenter | Qt::TextWordWrap,
                                                 QString::fromUtf8(p.process));
        // The corners of the name's rectangle, centred in the box, within the ellipse.
        const double x = text.width() / scale / width, y = text.height() / scale / height;
        EXPECT_LE(x * x + y * y, 1.0) << p.process << ": " << text.width() / scale << " x "
                                      << text.height() / scale << " in " << width << " x "
                                      << height << " at " << type;
        EXPECT_EQ(width == 1.5 && height == 0.75, p.fitted == Fitted::AsUsual)
            << width << " x " << height;
        EXPECT_NEAR(height / width, 0.5, 1e-9) << "the usual proportions";
        EXPECT_EQ(type, 0.25);
        StatementChannel::Rows row;
        ASSERT_TRUE(ShapeRows::TryReadGeometry(pagelookup::RowIdOf(process), row));
        EXPECT_NEAR(row[2][0].toDouble(), width, 1e-9) << "the row's width";
        EXPECT_NEAR(row[3][0].toDouble(), height, 1e-9) << "the row's height";
        EXPECT_EQ(PageFaults(page(), "drawn"), std::vector<std::string>{});
    }
};

TEST_P(ProcessNames, LieInsideTheirEllipses) {
    type(GetParam().sentence);
    ASSERT_TRUE(prompts.finished());
    expectNameInsideItsEllipse("as typed");
    restart();
    expectNameInsideItsEllipse("opened again");
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProcessNames,
    ::testing::Values(
        NamedProcess{"Customer handles Withdrawing.", "Withdrawing", Fitted::LargerEllipse},
        NamedProcess{"Balance Updating affects Account Balance.", "Balance Updating",
                     Fitted::LargerEllipse},
        NamedProcess{"Statement Printing yields Statement.", "Statement Printing",
                     Fitted::LargerEllipse},
        NamedProcess{"Washing consumes Water.", "Washing", Fitted::AsUsual}),
    [](const ::testing::TestParamInfo<NamedProcess>& info) {
        std::string name = info.param.process;
        std::erase(name, ' ');
        return name;
    });

}  // namespace
