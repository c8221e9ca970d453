/*
 * Writes the structural sentences of a head thing: for each relation symbol reached from it by a
 * pipe link, the symbol's type gives the verb, and its legs give the parts, features, kinds or
 * instances told. One leg is told by StructurePairSentence, several by joining LegPiece pieces,
 * and Ending then adds the period or the not-comprehensive wording, which may rewrite the joins.
 * StateListPhrase and PartWithStates add the states or values a part can have. Rows come from the
 * cached link and diagram rows where there are, else from queries of the current diagram.
 */
#include "oplgen/StructureSentences.h"
#include "store/OplRows.h"

#include "oplgen/OPLRead.h"
#include "oplgen/OPLLinkRows.h"
#include "oplgen/CardinalityWords.h"
#include "oplgen/OplPhrases.h"
#include "store/Globals.h"

#include <QString>

namespace StructureSentences {

using namespace OPLRead;
using CardinalityWords::CardinalityObject;
using OplPhrases::ReplaceAll;

namespace {

using Kind = RelationKind;

Kind KindOf(OPMType symbolType) {
    switch (symbolType) {
        case OPMType::Specialization: return Kind::Specialization;
        case OPMType::Aggregation: return Kind::Aggregation;
        case OPMType::Exhibition: return Kind::Exhibition;
        case OPMType::Instantiation: return Kind::Instantiation;
        default: return Kind::None;  // forks and anything else tell nothing
    }
}

// Only specialization and instantiation reach this verb from StructurePairSentence; aggregation
// and exhibition are worded there apart, and None gives an empty verb.
const char* VerbOf(Kind kind) {
    switch (kind) {
        case Kind::Specialization: return "is";
        case Kind::Aggregation: return "consists of";
        case Kind::Exhibition: return "exhibits";
        case Kind::Instantiation: return "is an instance of";
        case Kind::None: break;
    }
    return "";
}

// "<name> from SD<z> unfolds in SD<c> to" for the enlarged copy of an unfolded thing.
std::string UnfoldOpening(const SystemSession& session, RowId thingID) {
    // The zoomed diagram comes from the shape's iZoomedSD value, the shown one is the session's
    // current diagram.
    return ShapeName(thingID) + " from SD" +
           DiagramLabel(DiagramId(session, ShapeInt(thingID, "iZoomedSD"))) + " unfolds in SD" +
           DiagramLabel(session.CurrentDiagramId()) + " to";
}

std::string N(RowId id) { return ShapeName(id); }
std::string NOfParent(RowId id) { return ShapeName(ShapeParent(id)); }
// "<object of p> is <p>": a part that is a state, named by its object.
std::string StateClause(RowId partID) { return NOfParent(partID) + " is " + N(partID); }

// EndID, Name and EndCardinality of the legs of a relation symbol, by ID: the links from it
// to existing rows, a measurement unit excepted.
Rows SymbolLegs(RowId symbol) {
    // Cached rows are held by column, so each kept leg's cells are moved column by column into
    // legs; a leg whose end is a stored shape named "Measurement Unit" is dropped, and one whose
    // end can't be read from the stored shapes is kept.
    std::optional<Rows> cached = LinkRows::WithExistingEnd(symbol);
    if (!cached)
        return OplRows::SymbolLegs(symbol);
    if (cached->empty()) return Rows{};
    Rows legs(cached->size());
    for (size_t i = 0; i < RowCount(*cached); ++i) {
        std::string name;
        RowId parent = kNoRow;
        OPMType type = OPMType::None;
        if (StoredShape(Id(*cached, 0, i), name, parent, type) && name == "Measurement Unit")
            continue;
        for (size_t c = 0; c < legs.size(); ++c) legs[c].push_back(std::move((*cached)[c][i]));
    }
    // When every leg was a unit, empty Rows is returned just as for a symbol with no legs.
    if (legs[0].empty()) return Rows{};
    return legs;
}

// NoParent is a thing of its own, State a state inside an object, OtherParent any other thing that
// has a parent.
enum class HeadKind { NoParent, OtherParent, State };

HeadKind HeadKindOf(RowId headID) {
    if (ShapeParent(headID) == kNoRow) return HeadKind::NoParent;
    return OpmTypes::IsState(ShapeType(headID)) ? HeadKind::State : HeadKind::OtherParent;
}

// " are instances of <head>" or " are <heads>": what a list of kinds or instances ends in.
std::string ArePhrase(Kind kind, RowId head) {
    if (kind == Kind::Instantiation) return " are instances of " + N(head);
    return " are " + OPLRead::PluralForm(N(head));
}

// A single kind or instance of a structure that is not comprehensive is told as the list
// form is ("B and others are As."), so that the mark is in the text; only plain things
// have that form.
bool TellsSingleAsList(Kind kind, bool comprehensive, RowId head, RowId part) {
    return !comprehensive && (kind == Kind::Specialization || kind == Kind::Instantiation) &&
           !OpmTypes::IsState(ShapeType(head)) && !OpmTypes::IsState(ShapeType(part));
}

// The piece that leg `index` of `count` legs adds to the sentence of a relation symbol
// with two or more parts.
std::string LegPiece(const SystemSession& session, Kind kind, RowId head, RowId part,
                     const std::string& card, size_t index, size_t count) {
    // Specialization of head A with parts B, C, D builds "B", then ", C", then " and D are " with
    // the plural of A; Ending may then rewrite these joins.
    HeadKind headKind = HeadKindOf(head);
    bool first = index == 0;
    bool last = index + 1 == count;
    if (kind == Kind::Specialization || kind == Kind::Instantiation) {
        if (first) {
            // A state head tells each part as a state clause; for specialization the last one is
            // joined by "or".
            if (headKind == HeadKind::State)
                return StateClause(head) + " when " + StateClause(part);
            return N(part);
        }
        if (!last) return ", " + (headKind == HeadKind::State ? StateClause(part) : N(part));
        if (kind == Kind::Instantiation) return " and " + N(part) + ArePhrase(kind, head);
        if (headKind == HeadKind::State) return " or " + StateClause(part);
        return " and " + N(part) + ArePhrase(kind, head);
    }
    // Aggregation and exhibition.
    bool aggregation = kind == Kind::Aggregation;
    // Heads with a parent join the last part with " and " and no comma; only a head of its own
    // uses the serial comma for three or more legs and adds each part's states.
    switch (headKind) {
        case HeadKind::State:
            if (first) return StateClause(head) + " when " + StateClause(part);
            return (last ? " and " : ", ") + StateClause(part);
        case HeadKind::OtherParent:
            if (first)
                return N(head) + (aggregation ? " consists of " : " exhibits ") +
                       CardinalityObject(N(part), card);
            return (last ? " and " : ", ") + CardinalityObject(N(part), card);
        case HeadKind::NoParent:
            if (first) {
                // An unfolded head opens with its two diagrams and a plural verb, and an
                // aggregated part is then told without its states.
                if (ShapeFlag(head, "ZoomStatus")) {
                    return UnfoldOpening(session, head) +
                           (aggregation ? " consist of " + CardinalityObject(N(part), card)
                                        : " exhibit " + PartWithStates(session, "", part, card));
                }
                return N(head) + (aggregation ? " consists of " : " exhibits ") +
                       PartWithStates(session, "", part, card);
            }
            if (!last) return ", " + PartWithStates(session, "", part, card);
            return (count == 2 ? " and " : ", and ") + PartWithStates(session, "", part, card);
    }
    return "";
}

// What ends the sentence of a relation symbol: the period, or the not-comprehensive
// wording (which also rewrites the joins of the list).
std::string Ending(Kind kind, bool comprehensive, size_t legs, std::string& sentence) {
    // For a head of its own, aggregation of Engine alone gives "... Engine and additional parts.";
    // "Engine and Wheels" becomes "Engine, Wheels, and additional parts."; "A, B, and C" becomes
    // "A, B, C, and additional parts."
    if (comprehensive) return ".";
    if (kind == Kind::Aggregation || kind == Kind::Exhibition) {
        std::string more = kind == Kind::Aggregation ? "parts." : "features.";
        if (legs == 1) return " and additional " + more;
        sentence = ReplaceAll(sentence, legs == 2 ? " and " : ", and ", ", ");
        return ", and additional " + more;
    }
    // "B, C and D are As" becomes "B, C, D, and others are As"; a single "B are As" becomes "B and
    // others are As."
    if (legs >= 2) {
        sentence = ReplaceAll(sentence, " and ", ", ");
        sentence = ReplaceAll(sentence, " are ", ", and others are ");
    } else {
        sentence = ReplaceAll(sentence, " are ", " and others are ");
    }
    return ".";
}

}  // namespace

// The head's name is read from its shape, not from the headName argument.
void StructureSentences(const SystemSession& session, std::string& written, RowId headID,
                        const std::string& /*headName*/, const ViewHiddenLinks& view) {
    std::optional<Rows> cachedPipes = LinkRows::From(headID, OPMType::Pipe, view);
    const Rows pipes = cachedPipes ? std::move(*cachedPipes) :
        OplRows::PipeEndsFrom(headID, view);
    for (size_t p = 0; p < RowCount(pipes); ++p) {
        RowId symbol = Id(pipes, 0, p);
        Kind kind = KindOf(ShapeType(symbol));
        if (kind == Kind::None) continue;  // forks are never told
        const Rows legs = SymbolLegs(symbol);
        size_t count = RowCount(legs);
        if (count == 0) continue;
        // Aggregation and exhibition put the head first; for kinds and instances the part is the
        // subject and the head the object, with no cardinality.
        bool headFirst = kind == Kind::Aggregation || kind == Kind::Exhibition;
        bool comprehensive = !ShapeFlag(symbol, "Non_Comprehensive");

        // Legs to missing rows are not counted; a leg that still cannot be told (a part
        // whose object row has gone) is left out and the sentence is made again from the
        // others, so that the next leg opens it in its place.
        std::vector<size_t> told(count);
        for (size_t i = 0; i < count; ++i) told[i] = i;
        std::string sentence;
        // Each pass rebuilds the sentence from the legs still told; a leg that throws SkipSentence
        // is erased and the pass starts over, so there is at most one pass more than there are
        // legs.
        for (bool complete = false; !complete && !told.empty();) {
            sentence.clear();
            complete = true;
            for (size_t k = 0; k < told.size(); ++k) {
                RowId part = Id(legs, 0, told[k]);
                std::string card = Text(legs, 2, told[k]);
                try {
                    // When one leg is left the single forms are used, whatever index that leg had.
                    if (told.size() == 1 && TellsSingleAsList(kind, comprehensive, headID, part)) {
                        sentence = N(part) + ArePhrase(kind, headID);
                    } else if (told.size() == 1) {
                        sentence = headFirst
                            ? StructurePairSentence(session, written, kind, headID, part, card)
                            : StructurePairSentence(session, written, kind, part, headID, "");
                    } else {
                        sentence += LegPiece(session, kind, headID, part, card, k, told.size());
                    }
                } catch (const SkipSentence&) {
                    told.erase(told.begin() + static_cast<std::ptrdiff_t>(k));
                    complete = false;
                    break;
                }
            }
        }
        // Nothing is written for a symbol whose legs were all dropped.
        if (told.empty() || sentence.empty()) continue;
        std::string ending = Ending(kind, comprehensive, told.size(), sentence);
        // Each symbol's sentence stands as its own paragraph.
        written += sentence + ending + "\r\n\r\n";
    }
}

// Tells one relation between subject and object; for specialization and instantiation
// StructureSentences passes the part as subject and the head as object.
std::string StructurePairSentence(const SystemSession& session, std::string& written, Kind kind,
                                  RowId subjectID, RowId objectID, const std::string& cardinality) {
    // A state subject: aggregation gives "A is s when B is t"; specialization whose object has no
    // parent goes to RoleSentence, otherwise the two clauses are swapped. Exhibition and
    // instantiation of a state fall through to the forms below.
    if (OpmTypes::IsState(ShapeType(subjectID))) {
        if (kind == Kind::Aggregation)
            return StateClause(subjectID) + " when " + StateClause(objectID);
        if (kind == Kind::Specialization) {
            if (ShapeParent(objectID) == kNoRow) return RoleSentence(written, subjectID, objectID);
            return StateClause(objectID) + " when " + StateClause(subjectID);
        }
    }
    bool unfolded = ShapeFlag(subjectID, "ZoomStatus");
    std::string prefix;
    std::string singleState;
    bool hasSingleState = false;
    std::string object;
    if (!OpmTypes::IsState(ShapeType(objectID))) {
        object = CardinalityObject(N(objectID), cardinality);
        if (kind == Kind::Exhibition) {
            std::string list;
            // StateListPhrase returns true only for an object with one child whose state name was
            // read: that state is then told first in its own sentence, as in "Color of Car is
            // red", before "Car exhibits Color with value red".
            if (!StateListPhrase(session, objectID, list)) {
                if (!list.empty()) {
                    // A list equal to its own lower-case form is told as states with "which can
                    // be", and one with any capital letter as values.
                    bool states = QString::fromStdString(list).toLower().toStdString() == list;
                    return N(subjectID) + " exhibits " + object +
                           (states ? ", which can be " : " with values ") + list;
                }
                if (unfolded) return UnfoldOpening(session, subjectID) + " exhibit " + object;
                return N(subjectID) + " exhibits " + object;
            }
            singleState = list;
            hasSingleState = true;
            prefix = object + " of " + N(subjectID) + " is " + singleState + kSentenceEnd;
        }
    } else {
        // A state object is named through its object; when that object is a part of a whole, it
        // reads "Car, the Engine of which is running".
        RowId parent = ShapeParent(objectID);
        RowId whole = parent > 0 ? GetWholeOfPart(session, parent) : kNoRow;
        if (whole != kNoRow)
            object = N(whole) + ", the " + N(parent) + " of which is " + N(objectID);
        else
            object = CardinalityObject(N(objectID), cardinality);
    }

    std::string result;
    if (kind == Kind::Aggregation) {
        result = unfolded ? UnfoldOpening(session, subjectID) + " consist of " + object
                          : N(subjectID) + " consists of " + object;
    } else if (kind == Kind::Exhibition) {
        if (unfolded)
            result = UnfoldOpening(session, subjectID) + " exhibit " + object;
        else if (hasSingleState)
            result = N(subjectID) + " exhibits " + object + " with value " + singleState;
        else
            result = N(subjectID) + " exhibits " + object;
    } else {
        // Specialization gives "B is A" and instantiation "B is an instance of A", with any
        // cardinality words around the object.
        result = N(subjectID) + " " + VerbOf(kind) + " " + object;
    }
    // The single-state sentence, if any, comes before the relation.
    return prefix + result;
}

// The verb argument is unused, and the result of StateListPhrase is ignored, so a single state
// still reads ", which can be s".
std::string PartWithStates(const SystemSession& session, const std::string& /*verb*/, RowId partID,
                           const std::string& cardinality) {
    std::string phrase = CardinalityObject(N(partID), cardinality);
    std::string list;
    StateListPhrase(session, partID, list);
    if (!list.empty()) phrase += ", which can be " + list;
    return phrase;
}

// Returns true, with text set to the state's name, only when the thing has exactly one child and a
// state row was read; otherwise it builds the list into text and returns false, leaving text
// unchanged when there are no states.
bool StateListPhrase(const SystemSession& session, RowId thingID, std::string& text) {
    // The diagram's rows read for the rebuild answer when there are; Name is then column 1.
    std::optional<Rows> cached = DiagramChildren(thingID, OpmTypes::IsState);
    const size_t nameColumn = cached ? 1 : 0;
    // The lambda moves the cached rows out, so each path calls it just once.
    auto stateRows = [&] {
        return cached ? std::move(*cached) : OplRows::StateNamesInCurrentDiagram(session, thingID);
    };
    std::optional<size_t> children = DiagramChildCount(thingID);
    if (!children) {
        Rows total = OplRows::ChildCountInCurrentDiagram(session, thingID);
        // If no count row comes back, children stays empty and the list path is taken.
        if (RowCount(total) != 0) children = static_cast<size_t>(Int(total, 0, 0));
    }
    if (children == 1u) {
        Rows one = stateRows();
        if (RowCount(one) == 0) return false;
        text = Text(one, nameColumn, 0);
        return true;
    }
    Rows rows = stateRows();
    size_t count = RowCount(rows);
    if (count == 0) return false;
    std::string unit = OplPhrases::GetMeasurementUnitPhrase(thingID, true);
    std::string list = Text(rows, nameColumn, 0) + unit;
    for (size_t i = 1; i < count; ++i) {
        std::string name = Text(rows, nameColumn, i);
        if (i + 1 < count) {
            list += ", " + name + unit;
        } else {
            // Only the last name decides the join: states give "a or b" and "a, b, or c", values
            // "and" in the same places, with the unit phrase after every name.
            bool values = IsValueName(name);
            const char* join = values ? (count == 2 ? " and " : ", and ")
                                      : (count == 2 ? " or " : ", or ");
            list += join + name + unit;
        }
    }
    text = list;
    return false;
}

}  // namespace StructureSentences
