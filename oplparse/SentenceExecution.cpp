#include "oplparse/SentenceExecution.h"

#include "diagram/frmOPD.h"
#include "diagram/frmTextPlacement.h"
#include "oplgen/mdlOPL.h"
#include "oplparse/CurrentDiagram.h"
#include "oplparse/ParseText.h"
#include "oplparse/frmOPL.h"
#include "oplparse/mdlFreeForm.h"
#include "platform/db/Connection.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"

#include <algorithm>
#include <vector>

namespace sentenceexecution {

namespace {

using parsetext::Split;
using parsetext::Trim;

constexpr int kTrue = -1;

enum class State { Idle, Going, Refused };
State gState = State::Idle;

bool Classify(const std::string& sentence, std::string& kind, std::string& keyword) {
    const std::vector<std::string> parts = Split(mdlFreeForm::ClassifySentence(sentence), ",");
    kind = parts[0];
    keyword = parts.size() > 1 ? parts[1] : "";
    return kind != "False" && keyword != "False";
}

void Drop(std::string sentence, std::string kind, std::string keyword) {
    if (gState == State::Refused) return;
    frmOPL::ParseAndDrop(sentence, kind, keyword);
}

// A conditional sentence with an alternative is two sentences; any other is one.
void DropClassified(const std::string& sentence, const std::string& kind,
                    const std::string& keyword) {
    std::string first, second;
    if (!mdlFreeForm::SplitConditionAlternative(sentence, first, second))
        return Drop(sentence, kind, keyword);
    Drop(first, kind, keyword);
    Drop(second, kind, keyword);
}

std::vector<drawing::Shape> PageShapes() {
    frmOPD* w = oplparse::CurrentWindow();
    return w ? w->myPage().ShapesInOrder() : std::vector<drawing::Shape>{};
}

// The shapes a refused sentence left on the page go without a word: their rows were rolled
// back already, so the page's own handlers must not look for them.
void RemoveShapesSince(const std::vector<drawing::Shape>& before) {
    frmOPD* w = oplparse::CurrentWindow();
    if (!w) return;
    drawing::Page& page = w->myPage();
    const drawing::PageEvents handlers = page.Events;
    page.Events = drawing::PageEvents{};
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        if (std::find(before.begin(), before.end(), s) != before.end()) continue;
        try {
            s.Delete();
        } catch (const drawing::Error&) {
        }
    }
    page.Events = handlers;
}

}  // namespace

void Refuse() {
    if (gState == State::Going) gState = State::Refused;
}

bool Going() { return gState == State::Going; }

bool Execute(const std::string& text) {
    std::string sentence = Trim(text);
    frmTextPlacement::DeleteExtraSpaces(sentence);
    if (Trim(sentence).empty()) return true;
    std::string kind, keyword;
    if (!Classify(sentence, kind, keyword)) {
        ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
        return false;
    }
    gConnectorArmed = kTrue;
    gNextShapeType = OPMType::None;
    gNextShapeName.clear();
    gReglueCount = 0;
    gObjOrigin = drawing::Shape();
    gObjEnd = drawing::Shape();
    if (frmOPD* w = oplparse::CurrentWindow()) w->DisSelectAll();

    const std::vector<drawing::Shape> before = PageShapes();
    const bool saved = gConnection.beginTransaction();
    const State outer = gState;
    gState = State::Going;
    DropClassified(sentence, kind, keyword);
    const bool applied = gState == State::Going;
    gState = outer;
    gBatchDepth = 0;
    if (applied) {
        if (saved) gConnection.commit();
        return true;
    }
    if (saved) gConnection.rollback();
    RemoveShapesSince(before);
    mdlOPL::GenerateOPL("");
    return false;
}

}  // namespace sentenceexecution
