#pragma once
// When rows of different diagrams stand for one thing: their Name and Type agree. State
// names repeat from object to object ("yes", "no"), so two states are one only when their
// objects' Name and Type agree as well; an initial "on" is another state than a plain "on".
// A state outside any object is one with the like states outside any object. The one rule
// for the copies of a thing or state (RowCopies puts it to the open system).
#include "store/RowId.h"
#include "platform/db/Value.h"
#include "store/OpmTypes.h"

#include <string>
#include <vector>

namespace samething {

struct Identity {
    std::string name;  // as stored
    OPMType type = OPMType::None;
    bool isState = false;
    bool inObject = false;   // a state inside an object
    std::string objectName;  // a state's object; empty otherwise
    OPMType objectType = OPMType::None;
};

// The identity of tblShape row `id`; false when there is no such row.
bool OfRow(RowId id, Identity& identity);
// The identity of a row about to be stored: its name, type and container row.
Identity Of(const std::string& name, OPMType type, RowId parent);
// A condition on tblShape columns, true for the rows of that thing in one system:
// `systemTerm` ("Project = 'X'", with no placeholder) restricts them to it.
std::string Condition(const Identity& identity, const std::string& systemTerm);
// The same with the names as placeholders, their values appended to `values` in order.
std::string Condition(const Identity& identity, const std::string& systemTerm,
                      std::vector<db::Value>& values);

}  // namespace samething
