// A classified sentence drawn into the current diagram: state lists, refinements,
// procedural links (state changes and states of things included), structures, and the zoom
// and fold commands.
#include "oplparse/frmOPL.h"

#include "diagram/frmOPD.h"
#include "oplgen/mdlOPL.h"
#include "oplparse/CurrentDiagram.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceExecution.h"
#include "oplparse/mdlFreeForm.h"
#include "oplparse/mdlOPLHelpers_Lists.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/mdlLearning.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

// Zoom commands set by SetZoomCommands. While they are empty, a zoom or fold sentence only clears
// the selection and looks up its shape.
std::function<void()> gZoomIn;
std::function<void()> gZoomOut;

constexpr int kTrue = -1;

// Exact, case-sensitive comparison against each value.
bool OneOf(const std::string& text, std::initializer_list<std::string_view> values) {
    for (std::string_view v : values)
        if (text == v) return true;
    return false;
}

bool IsObjectType(const std::string& type) {
    return type == "Object" || type == "Physical Object";
}

// Only Object and Physical Object names are taught as nouns.
void LearnIfObject(std::string& name, const std::string& type) {
    if (IsObjectType(type)) mdlLearning::LearnNoun(name);
}

// Shows the refusal, refuses the sentence execution and generates the OPL again.
void Reject() {
    ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
    sentenceexecution::Refuse();
    mdlOPL::GenerateOPL("");
}

// The middle field of a link text: the keyword.
std::string KeywordOf(const std::string& linkText) {
    // A link text without a comma is returned whole.
    const std::vector<std::string> fields = parsetext::Split(linkText, ",");
    return fields.size() > 1 ? fields[1] : linkText;
}

}  // namespace

void frmOPL::SetZoomCommands(std::function<void()> zoomIn, std::function<void()> zoomOut) {
    gZoomIn = std::move(zoomIn);
    gZoomOut = std::move(zoomOut);
}

// Normalises list separators, then cuts the sentence into origin, end, their types and a state
// word, and branches on the link kind. Each branch draws through DropShapes, teaching nouns along
// the way. strVerb and strConn may be rewritten for the caller.
void frmOPL::ParseAndDrop(std::string& strSentence, std::string& strConn, std::string& strVerb) {
    mdlFreeForm::NormaliseListSeparators(strSentence);
    std::string origin, originType, end, endType, state;
    if (!ParseSentence(origin, originType, end, endType, strVerb, strConn, strSentence, state)) {
        Reject();
        return;
    }
    // Any verb containing "zooms into" becomes that bare phrase in both verb and link kind, so
    // that the zoom branch below handles it.
    if (parsetext::Contains(strVerb, "zooms into")) {
        strVerb = "zooms into";
        strConn = "zooms into";
    }

    if (OneOf(strConn, {"State", "Boolean State"})) {
        // The commas come out of the verb, and the end is split into one state per name.
        // gBatchDepth is raised for the batch and zeroed before the last state, so the final drop
        // runs outside the batch. It is zeroed again afterwards in case the last state was empty
        // or the list was empty.
        strVerb = parsetext::Trim(parsetext::Replace(strVerb, ",", ""));
        ++gBatchDepth;
        std::vector<std::string> states;
        mdlOPLHelpers::SplitStateList(states, end, strVerb);
        mdlLearning::LearnNoun(origin);
        for (size_t i = 0; i < states.size(); ++i) {
            if (i + 1 == states.size()) gBatchDepth = 0;
            if (states[i].empty()) continue;  // a stray comma names no state
            // Only states not already under the origin are drawn.
            if (mdlOPLHelpers::IsStateNotUnderParent(origin, originType, states[i], endType))
                DropShapes(origin, originType, states[i], endType, "", strVerb, strConn);
        }
        gBatchDepth = 0;
        return;
    }

    if (strConn == "zooms into") {
        std::vector<std::string> parts, types;
        mdlOPLHelpers::ClassifyNameList(parts, types, end);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Names are taught before the empty check, so an empty name or type is learned but not
            // drawn.
            LearnIfObject(parts[i], types[i]);
            if (parts[i].empty() || types[i].empty()) continue;
            if (mdlOPLHelpers::IsStateNotUnderParent(origin, originType, parts[i], types[i]))
                DropShapes(origin, originType, parts[i], types[i], "", "zooms into",
                           "zooms into");
        }
        return;
    }

    if (OneOf(strConn, {"Yielder", "Consumer", "Agent", "Instrument", "Invocation", "Relation",
                        "Mutual Relation", "Effect"})) {
        // In "A changes B from x to y", both states are drawn under B. Then a consumer link goes
        // from A to the x state and a yielder link from A to the y state, and the flag is re-armed
        // before each link.
        if (parsetext::Contains(strVerb, "changes")) {
            strVerb = "changes";
            std::string from, to;
            if (!mdlFreeForm::SplitStateChange(strSentence, origin, end, from, to)) {
                Reject();
                return;
            }
            LearnIfObject(end, endType);
            DropShapes(end, endType, from, "State", "", "can be", "State");
            DropShapes(end, endType, to, "State", "", "can be", "State");
            gConnectorArmed = kTrue;
            DropShapes(origin, originType, from, "State", end, "consumes", "Consumer");
            gConnectorArmed = kTrue;
            DropShapes(origin, originType, to, "State", end, "yields", "Yielder");
            return;
        }
        if (!state.empty()) {
            // For a process end, the state goes under the origin object, and the link runs from
            // the process to that state.
            if (endType == "Process" || endType == "Physical Process") {
                // The state word belongs to the origin object ("skilled Operator handles").
                LearnIfObject(origin, originType);
                DropShapes(origin, originType, state, "State", "", "can be", "State");
                gConnectorArmed = kTrue;
                DropShapes(end, endType, state, "State", origin, strVerb, strConn);
            } else if (IsObjectType(endType) || endType == "Boolean Object") {
                if (IsObjectType(endType)) {
                    LearnIfObject(end, endType);
                    DropShapes(end, endType, state, "State", "", "can be", "State");
                }
                LearnIfObject(origin, originType);
                gConnectorArmed = kTrue;
                DropShapes(origin, originType, state,
                           endType == "Boolean Object" ? "Boolean State" : "State", end,
                           strVerb, strConn);
            }
            return;
        }
        std::vector<std::string> origins, originTypes, ends, endTypes;
        mdlOPLHelpers::ClassifyNameListSafe(origins, originTypes, origin);
        mdlOPLHelpers::ClassifyNameListSafe(ends, endTypes, end);
        // Every origin name is paired with every end name. For example, 2 origins and 3 ends try 6
        // links, each drawn only where IsConnectorMissing holds.
        for (size_t o = 0; o < origins.size(); ++o) {
            LearnIfObject(origins[o], originTypes[o]);
            for (size_t e = 0; e < ends.size(); ++e) {
                gConnectorArmed = kTrue;
                LearnIfObject(ends[e], endTypes[e]);
                if (mdlOPLHelpers::IsConnectorMissing(origins[o], originTypes[o], ends[e],
                                                      endTypes[e], strConn))
                    DropShapes(origins[o], originTypes[o], ends[e], endTypes[e], "", strVerb,
                               strConn);
            }
        }
        return;
    }

    if (OneOf(strConn, {"Specialization", "Aggregation", "Exhibition", "Instantiation"})) {
        // The batch depth drops to zero on the last end of the first origin's loop. Any later
        // origins draw with it already at zero, and it is zeroed once more at the end.
        ++gBatchDepth;
        std::vector<std::string> origins, originTypes, ends, endTypes;
        mdlOPLHelpers::ClassifyNameListSafe(origins, originTypes, origin);
        mdlOPLHelpers::ClassifyNameListSafe(ends, endTypes, end);
        for (size_t o = 0; o < origins.size(); ++o) {
            LearnIfObject(origins[o], originTypes[o]);
            for (size_t e = 0; e < ends.size(); ++e) {
                gConnectorArmed = kTrue;
                if (e + 1 == ends.size()) gBatchDepth = 0;
                LearnIfObject(ends[e], endTypes[e]);
                DropShapes(origins[o], originTypes[o], ends[e], endTypes[e], "", strVerb,
                           strConn);
            }
            // With two or more ends, the window rearranges them around their origin for this link
            // kind.
            if (ends.size() >= 2) {
                if (frmOPD* w = oplparse::CurrentWindow())
                    w->RePositionShapes(origins[o], ends, strConn);
            }
        }
        gBatchDepth = 0;
        return;
    }

    const std::string keyword = KeywordOf(strVerb);
    // The zoom and fold keywords match only in the listed forms, lower case or with a capital
    // first letter.
    const bool zoomIn = OneOf(keyword, {"zoom into", "Zoom into", "zooming into", "Zooming into",
                                        "unfold", "Unfold", "unfolding", "Unfolding"});
    const bool zoomOut = OneOf(keyword, {"zoom out of", "Zoom out of", "zooming out of",
                                         "Zooming out of", "fold", "Fold", "folding", "Folding"});
    if (zoomIn || zoomOut) {
        frmOPD* w = oplparse::CurrentWindow();
        if (!w) return;
        w->DisSelectAll();
        // The selection is cleared and the origin shape is looked up in tblShape before the zoom
        // command runs.
        w->FindShape("tblShape", origin, "");
        const std::function<void()>& command = zoomIn ? gZoomIn : gZoomOut;
        if (command) command();
        return;
    }
    // Any other link kind is one plain drop from origin to end.
    LearnIfObject(origin, originType);
    LearnIfObject(end, endType);
    DropShapes(origin, originType, end, endType, "", strVerb, strConn);
}
