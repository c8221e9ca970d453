// The letter of a condition or an event link lies inside its disc at every zoom: drawn on
// the scheme window as the modeller sees it, in a colour of its own, no pixel of it
// reaches the disc's ring or beyond.
#include "ShellFixture.h"

#include "editor/model/CommandIds.h"

#include <QImage>

#include <cmath>
#include <tuple>

using namespace vyx;

namespace {
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }
constexpr Color kRed = 0x0000FF;  // as a Windows colour value
}  // namespace

TEST_F(Shell, TheLetterOfAConditionOrEventLinkFitsItsDiscAtEveryZoom) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    // Letters in red, chosen with Symbol > Text > Font, so that they are told from the ring.
    SetFontChooser([](LogFont&, Color& color) {
        color = kRed;
        return true;
    });
    frame->Action(ID_SYMBOL_FONT)->trigger();
    SetFontChooser(nullptr);
    Figure* water = makeWithTool(ID_TOOL_OBJECT, Point{20, 20}, "Water");
    Figure* boiling = makeWithTool(ID_TOOL_PROCESS, Point{200, 20}, "Boiling");
    Figure* kettle = makeWithTool(ID_TOOL_OBJECT, Point{20, 100}, "Kettle");
    Figure* whistling = makeWithTool(ID_TOOL_PROCESS, Point{200, 100}, "Whistling");
    ASSERT_TRUE(water && boiling && kettle && whistling);
    std::vector<CLink*> links;
    for (const auto& [tool, from, to] :
         {std::tuple{ID_TOOL_CONDITION, water, boiling}, std::tuple{ID_TOOL_EVENT, kettle, whistling}}) {
        frame->Action(tool)->trigger();
        dragFromTo(CentreOf(*from), CentreOf(*to));
        ASSERT_TRUE(view()->Scheme()->symbols.back()->IsLink());
        links.push_back(static_cast<CLink*>(view()->Scheme()->symbols.back().get()));
        ASSERT_EQ(links.back()->textColor, kRed);
    }
    clickAt(Point{700, 500});  // nothing selected: no handles on the picture

    for (int step = 0; step < 5; ++step) frame->Action(ID_VIEW_ZOOMOUT)->trigger();
    for (int zoom = 50; zoom <= 300; zoom += 10) {
        ASSERT_EQ(view()->ZoomX(), zoom);
        const QImage shown = view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const CLink* link : links) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << (link->type == FigureType::Condition ? " c" : " e"));
            const Rect disc = Rect{link->endDiscBox[0].x, link->endDiscBox[0].y, link->endDiscBox[1].x,
                                   link->endDiscBox[1].y}
                                  .Normalized();
            // The disc's ring runs round its centre; its inner edge is half the pen inside.
            const double scale = zoom / 100.0;
            const double cx = (disc.left + (disc.right - disc.left - 1) / 2.0) * scale;
            const double cy = (disc.top + (disc.bottom - disc.top - 1) / 2.0) * scale;
            const double inner = ((disc.right - disc.left - 1) / 2.0 - 0.5) * scale;
            int letter = 0, outside = 0;
            for (int y = static_cast<int>(cy - 3 * inner) - 2; y <= cy + 3 * inner + 2; ++y)
                for (int x = static_cast<int>(cx - 3 * inner) - 2; x <= cx + 3 * inner + 2; ++x) {
                    if (!shown.rect().contains(x, y) || shown.pixel(x, y) != qRgb(255, 0, 0)) continue;
                    ++letter;
                    if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > inner) ++outside;
                }
            EXPECT_GE(letter, 3) << "the letter is drawn";
            EXPECT_EQ(outside, 0) << "of " << letter << " pixels of the letter";
        }
        frame->Action(ID_VIEW_ZOOMIN)->trigger();
    }
}
