/*
 * Writes two kinds of sentence about the things of the current diagram: the states or values one
 * object can have, with its initial and ultimate states, and the list of every physical object or
 * every physical process. Both first take the rows read once for the diagram's rebuild, and query
 * the current diagram only when none were read. The states sentence is added to the written text,
 * while the physical sentence replaces the text it is given.
 */
#include "oplgen/OPLRead.h"
#include "store/OplRows.h"
#include "oplgen/OplText.h"
#include "oplgen/OplPhrases.h"

namespace OplText {

using namespace OPLRead;

void WriteStatesSentence(const SystemSession& session, std::string& written, RowId thingID,
                         const std::string& name) {
    // Both sources are read the same way: the state's ID in column 0, its name in column 1 and its
    // type in column 2.
    std::optional<Rows> cached = DiagramChildren(thingID, [](OPMType type) {
        return type == OPMType::State || type == OPMType::InitialState ||
               type == OPMType::UltimateState;
    });
    Rows rows = cached ? std::move(*cached)
                       : OplRows::StatesInCurrentDiagram(session, thingID);
    std::string list;       // what the object can be, or its values
    std::string initial;    // its initial and ultimate states
    size_t count = RowCount(rows);
    try {
        // With no states only the measurement unit phrase is kept, which may leave nothing to
        // write.
        if (count == 0) {
            list = OplPhrases::GetMeasurementUnitPhrase(thingID, false);
        } else {
            std::string unit = OplPhrases::GetMeasurementUnitPhrase(thingID, true);
            size_t last = count - 1;
            // Only the first row decides between states and values.
            bool values = IsValueName(Text(rows, 1, 0));
            std::string join = values ? "and" : "or";
            for (size_t i = 0; i <= last; ++i) {
                std::string state = ShapeName(Id(rows, 0, i));
                if (i == 0) {
                    if (!values) {
                        list = name + " can be " + state;
                    } else if (last == 0) {
                        const OPMType type = Type(rows, 2, 0);
                        const char* verb = type == OPMType::InitialState    ? " is initially "
                                           : type == OPMType::UltimateState ? " is ultimately "
                                                                            : " is ";
                        list = "Value of " + name + verb + state + unit;
                    } else {
                        list = "Values of " + name + " are " + state + unit;
                    }
                    continue;
                }
                // A state named "_" stands for the rest: "others" among values, "at other states"
                // among states.
                std::string item = Text(rows, 1, i) == "_"
                                       ? (values ? "others" : "at other states")
                                       : state + unit;
                // Two states give "X can be a or b", three give "X can be a, b, or c"; values join
                // with "and" in the same way.
                if (i < last)
                    list += ", " + item;
                else
                    list += (last == 1 ? " " : ", ") + join + " " + item;
            }

            std::string ultimateFirst;  // the ultimate state that began the sentence
            // A second pass over the same rows writes the initial and ultimate clause; an ultimate
            // state met before the initial one is moved after it, so rows ultimate u then initial
            // i give "X is initially i and ultimately u".
            for (size_t i = 0; i <= last; ++i) {
                const OPMType type = Type(rows, 2, i);
                std::string state = ShapeName(Id(rows, 0, i));
                if (type == OPMType::InitialState) {
                    if (initial.empty())
                        initial = name + " is initially " + state;
                    else if (!ultimateFirst.empty())
                        initial = name + " is initially " + state + " and ultimately " + ultimateFirst;
                    // A second initial state keeps the first one.
                } else if (type == OPMType::UltimateState) {
                    if (initial.empty()) {
                        initial = name + " is ultimately " + state;
                        ultimateFirst = state;
                    } else {
                        initial += " and ultimately " + state;
                    }
                }
            }
        }
    } catch (const SkipSentence&) {
        return;  // a state's row has gone: the list is left out, as a whole
    }
    if (!initial.empty()) list += kSentenceEnd + initial;
    if (!list.empty()) AppendSentence(written, list);
}

// Other types write nothing and leave text as it was.
void WritePhysicalThingsSentence(const SystemSession& session, std::string& text,
                                 OPMType physicalType) {
    if (physicalType != OPMType::PhysicalObject && physicalType != OPMType::PhysicalProcess) return;
    std::optional<Rows> cached = DiagramNamesOfKind(physicalType);
    Rows rows = cached ? std::move(*cached)
                       : OplRows::NamesOfKindInCurrentDiagram(session, physicalType);
    size_t count = RowCount(rows);
    if (count == 0) return;
    bool objects = physicalType == OPMType::PhysicalObject;
    std::string names = Text(rows, 0, 0);
    // One name gives "A is a physical object.", two give "A and B are physical objects.", three or
    // more "A, B, and C are physical objects."
    for (size_t i = 1; i < count; ++i) {
        if (count == 2)
            names += " and ";
        else
            names += i + 1 == count ? ", and " : ", ";
        names += Text(rows, 0, i);
    }
    std::string ending;
    if (count == 1)
        ending = objects ? " is a physical object." : " is a physical process.";
    else
        ending = objects ? " are physical objects." : " are physical processes.";
    // Assigned rather than appended, ending in a blank line.
    text = names + ending + "\r\n\r\n";
}

}  // namespace OplText
