#pragma once
// Every open page of the running program checked: what the page check finds on it, and what
// differs between it and its diagram's rows.
#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TempDatabase.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// What the page check finds on the open pages that says `what`, each told with its diagram.
inline std::vector<std::string> PageCheckFaults(const std::string& what) {
    std::vector<std::string> out;
    for (const DiagramTableRow& d : TheSession().diagrams) {
        if (d.index < 0 || static_cast<size_t>(d.index) >= TheSession().windows.size()) continue;
        DiagramWindow* w = TheSession().windows[static_cast<size_t>(d.index)];
        if (!w || !w->IsLoaded()) continue;
        for (const std::string& f : PageFaults(w->myPage(), what)) out.push_back("diagram " + d.id + ": " + f);
    }
    return out;
}

// What differs between the open pages and their diagrams' rows.
inline std::vector<std::string> PagesAgainstRows() {
    std::vector<std::string> out;
    for (const DiagramTableRow& d : TheSession().diagrams) {
        if (d.index < 0 || static_cast<size_t>(d.index) >= TheSession().windows.size()) continue;
        DiagramWindow* w = TheSession().windows[static_cast<size_t>(d.index)];
        if (!w || !w->IsLoaded()) continue;
        const std::string where = "diagram " + d.id + ": ";
        const std::string cond = " WHERE SD = " + db::SqlText(d.id) + " AND Project = " +
                                 db::SqlText(TheSession().name) +
                                 " AND NOT IFNULL(DeleteStatus, FALSE)";
        std::map<RowId, std::string> rows, shown;
        const auto shapes =
            queryRows("SELECT ID, Type, ParentID, PinX, PinY FROM tblShape" + cond);
        for (size_t r = 0; !shapes.empty() && r < shapes[0].size(); ++r) {
            std::ostringstream s;
            s << "shape type " << shapes[1][r].toInt() << " in " << shapes[2][r].toInt()
              << " at " << std::round(shapes[3][r].toDouble() * 1000) << ","
              << std::round(shapes[4][r].toDouble() * 1000);
            rows[static_cast<RowId>(shapes[0][r].toInt())] = s.str();
        }
        const auto links = queryRows("SELECT ID, Type FROM tblConnector" + cond);
        for (size_t r = 0; !links.empty() && r < links[0].size(); ++r)
            rows[-static_cast<RowId>(links[0][r].toInt())] =
                "link type " + std::to_string(links[1][r].toInt());
        for (const drawing::Shape& s : w->myPage().ShapesInOrder()) {
            const OPMType type = pagelookup::TypeOf(s);
            const RowId id = static_cast<RowId>(s.Cells("User.ID").ResultIU());
            if (OpmTypes::IsLink(type)) {
                shown[-id] = "link type " + std::to_string(static_cast<int>(type));
            } else if (OpmTypes::IsThingOrState(type) || OpmTypes::IsRelationSymbol(type)) {
                std::ostringstream t;
                t << "shape type " << static_cast<int>(type) << " in "
                  << static_cast<int>(s.Cells("User.Parent").ResultIU()) << " at "
                  << std::round(s.Cells("PinX").ResultIU() * 1000) << ","
                  << std::round(s.Cells("PinY").ResultIU() * 1000);
                shown[id] = t.str();
            }
        }
        for (const auto& [id, row] : rows) {
            const auto found = shown.find(id);
            if (found == shown.end())
                out.push_back(where + "row " + std::to_string(id) + " (" + row + ") not drawn");
            else if (found->second != row)
                out.push_back(where + "row " + std::to_string(id) + " is " + row +
                              ", drawn " + found->second);
        }
        for (const auto& [id, drawn] : shown)
            if (!rows.count(id))
                out.push_back(where + "drawn " + std::to_string(id) + " (" + drawn +
                              ") has no row");
    }
    return out;
}

}  // namespace testsupport
