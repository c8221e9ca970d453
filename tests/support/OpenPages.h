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

// Each diagram that has a loaded page, with its window.
template <class Visit>
void ForEachOpenPage(Visit visit) {
    for (const DiagramTableRow& d : TheSession().diagrams) {
        if (d.index < 0 || static_cast<size_t>(d.index) >= TheSession().windows.size()) continue;
        DiagramWindow* w = TheSession().windows[static_cast<size_t>(d.index)];
        if (w && w->IsLoaded()) visit(d, *w);
    }
}

// What the page check finds on the open pages that says `what`, each told with its diagram.
inline std::vector<std::string> PageCheckFaults(const std::string& what) {
    std::vector<std::string> out;
    ForEachOpenPage([&](const DiagramTableRow& d, DiagramWindow& w) {
        for (const std::string& f : PageFaults(w.myPage(), what)) out.push_back("diagram " + d.id + ": " + f);
    });
    return out;
}

// Every label on the open pages that another link's line runs through, each told with its
// diagram.
inline std::vector<std::string> LabelsOverLinesOnOpenPages() {
    std::vector<std::string> out;
    ForEachOpenPage([&](const DiagramTableRow& d, DiagramWindow& w) {
        for (const std::string& f : LabelsOverLines(w.myPage())) out.push_back("diagram " + d.id + ": " + f);
    });
    return out;
}

// Every line on the open pages that runs along the outline of a box it does not join, each
// told with its diagram.
inline std::vector<std::string> LinesAlongOutlinesOnOpenPages() {
    std::vector<std::string> out;
    ForEachOpenPage([&](const DiagramTableRow& d, DiagramWindow& w) {
        for (const std::string& f : LinesAlongOutlines(w.myPage())) out.push_back("diagram " + d.id + ": " + f);
    });
    return out;
}

// Every line on the open pages that steps out of a box holding one of its ends and back in,
// or runs off the page, each told with its diagram.
inline std::vector<std::string> RoutesAstrayOnOpenPages() {
    std::vector<std::string> out;
    ForEachOpenPage([&](const DiagramTableRow& d, DiagramWindow& w) {
        for (const std::string& f : RoutesInAndOutOfTheirEnds(w.myPage())) out.push_back("diagram " + d.id + ": " + f);
        for (const std::string& f : RoutesOffThePage(w.myPage())) out.push_back("diagram " + d.id + ": " + f);
    });
    return out;
}

// A shape or link of a page or of the rows, as PagesAgainstRows tells it.
struct ShownRow {
    std::string kind;  // "shape type 1", "link type 7"
    int parent = 0;
    double x = 0, y = 0;
    bool isShape = false;

    std::string Told() const {
        if (!isShape) return kind;
        std::ostringstream s;
        s << kind << " in " << parent << " at " << std::round(x * 1000) << "," << std::round(y * 1000);
        return s.str();
    }
    // The same place to within what storing a real keeps (15 significant digits): a place
    // a hair from a thousandth's half rounds either way when told.
    bool SameAs(const ShownRow& o) const {
        constexpr double kStored = 1e-9;
        return kind == o.kind && parent == o.parent && std::abs(x - o.x) <= kStored &&
               std::abs(y - o.y) <= kStored;
    }
};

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
        std::map<RowId, ShownRow> rows, shown;
        const auto shapes =
            queryRows("SELECT ID, Type, ParentID, PinX, PinY FROM tblShape" + cond);
        for (size_t r = 0; !shapes.empty() && r < shapes[0].size(); ++r)
            rows[static_cast<RowId>(shapes[0][r].toInt())] = {
                "shape type " + std::to_string(shapes[1][r].toInt()), static_cast<int>(shapes[2][r].toInt()),
                shapes[3][r].toDouble(), shapes[4][r].toDouble(), true};
        const auto links = queryRows("SELECT ID, Type FROM tblConnector" + cond);
        for (size_t r = 0; !links.empty() && r < links[0].size(); ++r)
            rows[-static_cast<RowId>(links[0][r].toInt())] = {
                "link type " + std::to_string(links[1][r].toInt())};
        for (const drawing::Shape& s : w->myPage().ShapesInOrder()) {
            const OPMType type = pagelookup::TypeOf(s);
            const RowId id = static_cast<RowId>(s.Cells("User.ID").ResultIU());
            if (OpmTypes::IsLink(type)) {
                shown[-id] = {"link type " + std::to_string(static_cast<int>(type))};
            } else if (OpmTypes::IsThingOrState(type) || OpmTypes::IsRelationSymbol(type)) {
                shown[id] = {"shape type " + std::to_string(static_cast<int>(type)),
                             static_cast<int>(s.Cells("User.Parent").ResultIU()),
                             s.Cells("PinX").ResultIU(), s.Cells("PinY").ResultIU(), true};
            }
        }
        for (const auto& [id, row] : rows) {
            const auto found = shown.find(id);
            if (found == shown.end())
                out.push_back(where + "row " + std::to_string(id) + " (" + row.Told() + ") not drawn");
            else if (!found->second.SameAs(row))
                out.push_back(where + "row " + std::to_string(id) + " is " + row.Told() +
                              ", drawn " + found->second.Told());
        }
        for (const auto& [id, drawn] : shown)
            if (!rows.count(id))
                out.push_back(where + "drawn " + std::to_string(id) + " (" + drawn.Told() +
                              ") has no row");
    }
    return out;
}

}  // namespace testsupport
