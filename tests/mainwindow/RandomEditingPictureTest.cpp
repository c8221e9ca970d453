// A few hundred modeller commands drawn at random from a fixed seed: sentences typed into the
// OPL box, things dropped and links drawn with the toolbar, shapes dragged, deleted, zoomed
// into and out of, consolidated. After every step every open page is checked as its reader
// sees it (no label a line runs through, no line stepping out of the box that holds its end
// and back in or running off the page, among the rest) and against its rows. A failure
// names the seed, the step and every command so far, so the run can be replayed.
#include "diagram/PageLookup.h"
#include "platform/ui/Prompt.h"
#include "tests/support/AnswerAll.h"
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <QApplication>
#include <QTest>

#include <random>
#include <regex>
#include <sstream>

using namespace testsupport;

namespace {

// Faults that commands still leave on the page today, each told by a pattern of its sentence
// (the page check's, or the comparison of the pages with their rows): a fault of one of these
// kinds is counted and printed but does not fail the run. Empty the list to hold every
// command to the whole check.
struct OpenFault {
    const char* what;
    const char* pattern;
};
const std::vector<OpenFault> kFaultsNotYetHeld = {};

bool NotYetHeld(const std::string& fault) {
    for (const OpenFault& open : kFaultsNotYetHeld)
        if (std::regex_search(fault, std::regex(open.pattern))) return true;
    return false;
}

// The modeller's answers: the names he types into input boxes, taken in order (none left:
// he cancels), and Yes or No to every question as the step says.
class StepAnswers : public AnswerAll {
public:
    std::vector<std::string> names;
    bool yes = false;

    ui::Answer message(const ui::MessageRequest& request) override {
        if (!yes) return AnswerAll::message(request);
        switch (request.buttons) {
        case ui::Buttons::YesNo:
        case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
        default: return ui::Answer::OK;
        }
    }
    std::string input(const ui::InputRequest&) override {
        if (names.empty()) return "";
        std::string name = names.front();
        names.erase(names.begin());
        return name;
    }
};

const char* const kObjects[] = {"Water", "Book", "Card", "Meal", "Steam", "Kettle", "Lamp", "Cook"};
const char* const kProcesses[] = {"Boiling", "Lending", "Cooking", "Printing", "Washing", "Heating"};
const char* const kStates[] = {"hot", "cold", "open", "shut"};

const OPMType kThingTools[] = {OPMType::Object, OPMType::PhysicalObject, OPMType::Process,
                               OPMType::PhysicalProcess, OPMType::BooleanObject};
const OPMType kLinkTools[] = {OPMType::Yielder, OPMType::Effect, OPMType::Invocation,
                              OPMType::Agent, OPMType::Instrument, OPMType::Relation,
                              OPMType::MutualRelation, OPMType::Exhibition,
                              OPMType::Specialization, OPMType::Aggregation,
                              OPMType::Instantiation};

class RandomEditing : public TypingTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::mt19937 random;
    StepAnswers answers;
    std::vector<std::string> done;  // the commands so far, as the failure message tells them

    void SetUp() override {
        TypingTest::SetUp();
        ui::setPrompts(&answers);
        random.seed(GetParam());
    }
    void TearDown() override {
        ui::setPrompts(nullptr);
        TypingTest::TearDown();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <size_t N>
    const char* any(const char* const (&names)[N]) { return names[below(static_cast<int>(N))]; }
    template <size_t N>
    OPMType any(const OPMType (&types)[N]) { return types[below(static_cast<int>(N))]; }

    static std::string article(const std::string& noun) {
        return std::string("AEIOU").find(noun[0]) != std::string::npos ? "an " : "a ";
    }

    // A sentence of one of the kinds the OPL box reads.
    std::string sentence() {
        const std::string o = any(kObjects), o2 = any(kObjects), o3 = any(kObjects);
        const std::string p = any(kProcesses), p2 = any(kProcesses), p3 = any(kProcesses);
        const std::string s = any(kStates), s2 = any(kStates);
        switch (below(19)) {
        case 0: return o + " handles " + p + ".";
        case 1: return p + " requires " + o + ".";
        case 2: return p + " consumes " + o + ".";
        case 3: return p + " yields " + o + ".";
        case 4: return p + " affects " + o + ".";
        case 5: return o + " can be " + s + " or " + s2 + ".";
        case 6: return o + " is an object.";
        case 7: return p + " is a process.";
        case 8: return o + " consists of " + o2 + " and " + o3 + ".";
        case 9: return o + " exhibits " + o2 + ".";
        case 10: return o + " is " + article(o2) + o2 + ".";
        case 11: return o + " and " + o2 + " are related.";
        case 12: return o + " owns " + o2 + ".";
        case 13: return p + " invokes " + p2 + ".";
        case 14: return p + " occurs if " + o + " is " + s + ".";
        case 15: return p + " changes " + o + " from " + s + " to " + s2 + ".";
        case 16: return p + " zooms into " + p2 + " and " + p3 + ".";
        case 17: return "Either " + p + " or " + p2 + " yields " + o + ".";
        default: return o + " is initially " + s + ".";
        }
    }

    // The things, states and relation symbols of the current page.
    std::vector<drawing::Shape> boxes() { return ModelBoxes(page()); }
    std::vector<drawing::Shape> things() {
        std::vector<drawing::Shape> out;
        for (const drawing::Shape& s : boxes())
            if (OpmTypes::IsThing(pagelookup::TypeOf(s))) out.push_back(s);
        return out;
    }
    // A move on the view that sets `s` down on free paper, clear of every box but those that
    // hold it or that it holds: the modeller lays out, and a thing set over another is a
    // question of embedding, not of layout.
    bool freePlace(const drawing::Shape& s, QPoint& by) {
        constexpr double kClearance = 0.3;
        const PictureBox at = PictureBoxOf(s);
        const QPoint from = centreOf(s);
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QPoint move(below(321) - 160, below(241) - 120);
            const QPointF to = view()->viewToPage(QPointF(from + move));
            const double dx = to.x() - s.Cells("PinX").ResultIU(), dy = to.y() - s.Cells("PinY").ResultIU();
            bool clear = at.left + dx > 0 && at.bottom + dy > 0;
            for (const drawing::Shape& other : boxes()) {
                if (!clear) break;
                const std::vector<drawing::Shape> holdsOther = WithContainers(page(), other);
                const std::vector<drawing::Shape> holdsS = WithContainers(page(), s);
                if (std::find(holdsOther.begin(), holdsOther.end(), s) != holdsOther.end() ||
                    std::find(holdsS.begin(), holdsS.end(), other) != holdsS.end())
                    continue;
                const PictureBox b = PictureBoxOf(other);
                clear = at.right + dx + kClearance <= b.left || b.right + kClearance <= at.left + dx ||
                        at.top + dy + kClearance <= b.bottom || b.top + kClearance <= at.bottom + dy;
            }
            if (clear) {
                by = move;
                return true;
            }
        }
        return false;
    }
    // One of them at random, or nothing when there is none.
    drawing::Shape pick(const std::vector<drawing::Shape>& from) {
        return from.empty() ? drawing::Shape{} : from[static_cast<size_t>(below(static_cast<int>(from.size())))];
    }

    void menu(const char* item) { main->Item(item)->trigger(); }

    // One command at random, told as it is done.
    std::string step() {
        answers.names.clear();
        answers.yes = below(2) == 0;
        const std::string answered = answers.yes ? " (answers Yes)" : " (answers No)";
        const int kind = below(12);
        if (kind < 4) {
            const std::string text = sentence();
            type(text);
            return "type \"" + text + "\"" + answered;
        }
        if (kind == 4) {
            const OPMType tool = any(kThingTools);
            const std::string name =
                OpmTypes::IsProcess(tool) ? any(kProcesses) : std::string(any(kObjects));
            answers.names.push_back(name);
            page().DeselectAll();
            clickTool(tool);
            return "drop " + OpmTypes::TypeName(tool) + " named " + name + answered;
        }
        if (kind == 5) {
            const std::vector<drawing::Shape> all = things();
            const drawing::Shape from = pick(all), to = pick(all);
            if (from.IsNothing()) return "no link: no thing";
            const OPMType tool = any(kLinkTools);
            const std::string told = OpmTypes::TypeName(tool) + " tool from " + LabelOf(from) + " to " + LabelOf(to);
            clickOn(from);
            clickOn(to, true);
            clickTool(tool);
            return told + answered;
        }
        if (kind <= 8) {
            drawing::Shape s = pick(boxes());
            if (s.IsNothing()) return "no drag: no shape";
            const QPoint from = centreOf(s);
            QPoint by;
            if (!freePlace(s, by)) return "no drag: no free place for " + LabelOf(s);
            clickOn(s);
            // A click on a container's centre may select a thing it holds there: the drag
            // moves that one, so its free place is the one sought.
            const std::vector<drawing::Shape> selected = page().Selection().Items();
            if (selected.size() == 1 && selected.front() != s) {
                s = selected.front();
                if (!freePlace(s, by)) return "no drag: no free place for " + LabelOf(s);
            }
            const std::string told = "drag " + LabelOf(s) + " by (" + std::to_string(by.x()) +
                                     ", " + std::to_string(by.y()) + ")";
            dragOnPage(from, from + by);
            return told + answered;
        }
        if (kind == 9) {
            const drawing::Shape s = pick(boxes());
            if (s.IsNothing()) return "no delete: no shape";
            const std::string told = "delete " + LabelOf(s);
            clickOn(s);
            QTest::keyClick(view()->viewport(), Qt::Key_Delete);
            return told + answered;
        }
        if (kind == 10) {
            const drawing::Shape s = pick(things());
            if (s.IsNothing()) return "no zoom: no thing";
            const bool in = below(2) == 0;
            const std::string told = (in ? "zoom in " : "zoom out ") + LabelOf(s);
            clickOn(s);
            menu(in ? "mnuZoomIn" : "mnuZoomOut");
            return told + answered;
        }
        const std::vector<drawing::Shape> all = things();
        const drawing::Shape a = pick(all), b = pick(all);
        if (a.IsNothing()) return "no consolidate: no thing";
        const std::string name = any(kObjects);
        const std::string told = "consolidate " + LabelOf(a) + " and " + LabelOf(b) + " into " + name;
        answers.names.push_back(name);
        clickOn(a);
        clickOn(b, true);
        menu("mnuConsolidate");
        return told + answered;
    }

    // The current page as the check reads it: its boxes and the routes of its lines.
    std::string picture() {
        std::ostringstream out;
        out << "the current page:\n";
        for (const drawing::Shape& b : boxes()) out << "  " << PictureBoxOf(b) << " in " << ParentRowOf(b) << "\n";
        for (const drawing::Shape& line : page().ShapesInOrder()) {
            if (!line.Is1D()) continue;
            out << "  " << line.MasterName() << ":";
            for (const drawing::PagePoint& p : line.Route()) out << " (" << p.x << ", " << p.y << ")";
            out << "\n";
        }
        return out.str();
    }

    std::string replay(int at) const {
        std::ostringstream out;
        out << "seed " << GetParam() << ", step " << at << "; the commands:\n";
        for (size_t i = 0; i < done.size(); ++i) out << "  " << i << ": " << done[i] << "\n";
        return out.str();
    }
};

constexpr int kSteps = 300;

TEST_P(RandomEditing, LeavesEveryPageReadableAndAsItsRowsSay) {
    std::vector<std::string> notYetHeld;
    for (int at = 0; at < kSteps; ++at) {
        try {
            done.push_back(step());
        } catch (const std::exception& e) {
            FAIL() << "thrown: " << e.what() << "\n" << replay(at);
        }
        QApplication::processEvents();
        if (window() == nullptr) FAIL() << "no diagram window\n" << replay(at);

        std::vector<std::string> faults, differences;
        const auto sort = [&](const std::vector<std::string>& found, std::vector<std::string>& held) {
            for (const std::string& f : found) {
                if (NotYetHeld(f)) notYetHeld.push_back("step " + std::to_string(at) + ": " + f);
                else held.push_back(f);
            }
        };
        sort(PageCheckFaults(""), faults);
        sort(LabelsOverLinesOnOpenPages(), faults);
        sort(RoutesAstrayOnOpenPages(), faults);
        sort(PagesAgainstRows(), differences);
        ASSERT_EQ(faults, std::vector<std::string>{}) << replay(at) << picture();
        ASSERT_EQ(differences, std::vector<std::string>{}) << replay(at) << picture();
    }
    if (!notYetHeld.empty())
        std::cout << "[ not yet held ] seed " << GetParam() << ": " << notYetHeld.size()
                  << " faults, the first: " << notYetHeld.front() << "\n";
}

const auto kSeedName = [](const ::testing::TestParamInfo<unsigned>& info) {
    return "Seed" + std::to_string(info.param);
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u,
                                           14u, 15u, 16u, 17u, 18u, 19u, 20u, 21u, 22u, 23u, 24u,
                                           25u, 26u, 27u, 28u, 29u, 30u, 31u, 32u, 33u, 34u, 35u,
                                           36u, 37u, 38u, 39u, 40u, 41u, 42u, 43u, 44u, 45u, 46u,
                                           47u, 48u, 49u, 50u, 51u, 52u, 53u, 54u, 55u, 56u, 57u,
                                           58u, 59u, 60u, 61u, 62u, 63u, 64u, 65u, 66u, 67u, 68u,
                                           69u, 70u, 71u, 72u, 73u, 74u, 75u, 76u, 77u, 78u, 79u,
                                           80u, 81u, 82u, 83u, 84u, 85u, 86u, 87u, 88u, 89u, 90u,
                                           91u, 92u, 93u, 94u, 95u, 96u, 97u, 98u, 99u, 100u,
                                           126u, 130u, 182u, 201u, 202u, 203u, 204u, 205u, 206u,
                                           207u, 208u, 209u, 210u, 211u, 212u, 213u, 214u, 215u,
                                           216u, 217u, 218u, 219u, 220u, 221u, 222u, 223u, 224u,
                                           225u, 226u, 227u, 228u, 229u, 230u, 231u, 232u, 233u,
                                           234u, 235u, 236u, 237u, 238u, 239u, 240u, 241u, 242u,
                                           243u, 244u, 245u, 246u, 247u, 248u, 249u, 250u, 251u,
                                           252u, 253u, 254u, 255u, 256u, 257u, 258u, 259u, 260u,
                                           261u, 262u, 263u, 264u, 265u, 266u, 267u, 268u, 269u,
                                           270u, 271u, 272u, 273u, 274u, 275u, 276u, 277u, 278u,
                                           279u, 280u, 281u, 282u, 283u, 284u, 285u, 286u, 287u,
                                           288u, 289u, 290u, 291u, 292u, 293u, 294u, 295u, 296u,
                                           297u, 298u, 299u, 300u, 301u, 302u, 303u, 304u, 305u,
                                           306u, 307u, 308u, 309u, 310u, 311u, 312u, 313u, 314u,
                                           315u, 316u, 317u, 318u, 319u, 320u, 321u, 322u, 323u, 324u,
                                           325u, 326u, 327u, 328u, 329u, 330u, 331u, 332u, 333u,
                                           334u, 335u, 336u, 337u, 338u, 339u, 340u, 341u, 342u,
                                           343u, 344u, 345u, 346u, 347u, 348u, 349u, 350u, 351u,
                                           352u, 353u, 354u, 355u, 356u, 357u, 358u, 359u, 360u, 361u,
                                           362u, 363u, 364u, 365u, 366u, 367u, 368u, 369u, 370u,
                                           371u, 372u, 373u, 374u, 375u, 376u, 377u, 378u, 379u,
                                           380u, 381u, 382u, 383u, 384u, 385u, 386u, 387u, 388u,
                                           389u, 390u, 391u, 392u, 393u, 394u, 395u, 396u, 397u,
                                           398u, 399u, 400u, 401u, 402u, 403u, 404u, 405u, 406u,
                                           407u, 408u, 409u, 410u, 411u, 412u, 413u, 414u, 415u,
                                           416u, 417u, 418u, 419u, 420u, 421u, 422u, 423u, 424u,
                                           425u, 426u, 427u, 428u, 429u, 430u, 431u, 432u, 433u,
                                           434u, 435u, 436u, 437u, 438u, 439u, 440u, 441u, 442u,
                                           443u, 444u, 445u, 446u, 447u, 448u, 449u, 450u, 451u,
                                           452u, 453u, 454u, 455u, 456u, 457u, 458u, 459u, 460u,
                                           461u, 462u, 463u, 464u, 465u, 466u, 467u, 468u, 469u,
                                           470u, 471u, 472u, 473u, 474u, 475u, 476u, 477u, 478u, 479u,
                                           480u),
                         kSeedName);

}  // namespace
