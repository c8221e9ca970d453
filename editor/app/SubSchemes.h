#pragma once
// Refining schemes in windows of their own: Blow-Up, Explosion and Unfolding of the one
// selected thing, Down Scaling back to the parent scheme, and the filling of a new
// refining scheme with copies of the thing and of the things related to it.
#include <QString>

#include <cstdint>
#include <vector>

namespace vyx {

class Figure;
class VyxDocument;
class SchemeView;

// What the refinement needs of the window system; the main frame provides it.
class SchemeWindows {
public:
    virtual ~SchemeWindows() = default;
    // A new frame and view for the document, bound at its first update by the
    // document's pending request; answers the view.
    virtual SchemeView* CreateSchemeWindow(VyxDocument& doc) = 0;
    // Brings the window forward, restored when minimised.
    virtual void ActivateWindow(SchemeView& view) = 0;
    virtual void DestroyWindow(SchemeView& view) = 0;
    virtual void Cascade() = 0;
    virtual void SetCaption(SchemeView& view, const QString& caption) = 0;
    virtual QString DocumentTitle(const VyxDocument& doc) const = 0;
};

// The document's side: shows the thing's existing scheme of the kind or makes a new
// version (asking first when one exists). Nothing for a symbol that is no thing.
void OpenSubScheme(VyxDocument& doc, Figure* symbol, std::int32_t kind, SchemeWindows& windows);
// Scaling > Blow-Up / Explosion / Unfolding: only with exactly one selected symbol.
void OnScalingCommand(SchemeView& view, std::int32_t kind, SchemeWindows& windows);
// Scaling > Down Scaling: the parent scheme's window, activated or opened again.
void OnScalingDown(SchemeView& view, SchemeWindows& windows);

// A view's first update made a new refining scheme: the thing's copy (blow-up, unfold)
// and a row of copies of its related things, without links.
void FillNewSubScheme(VyxDocument& doc, SchemeView& view);
// Where the next copy of a related thing goes: a row from (10, 450) to the right that
// continues below before a copy would pass the page's right edge.
struct CopyPlace {
    static constexpr std::int32_t kFirstColumn = 10, kFirstRow = 450, kStep = 120;
    std::int32_t x = kFirstColumn, y = kFirstRow;
};
// Copies the things linked to origin, through relation triangles, once each.
void CopyRelatedThings(VyxDocument& doc, SchemeView& view, const Figure& origin, CopyPlace& at,
                       std::vector<std::int32_t>& visited);
void CopyThingToScheme(VyxDocument& doc, SchemeView& view, const Figure& symbol, CopyPlace& at);

}  // namespace vyx
