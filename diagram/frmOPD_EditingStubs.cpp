// Placeholders for the diagram window's editing: dropping, naming and storing shapes and
// links, moves, deletions and the text-edit event. Until they are built, drops are named
// as the program's own drawing names them and nothing is stored; the modeller's changes
// on the page are not kept.
#include "diagram/frmOPD.h"

void frmOPD::myPage_CellChanged(const drawing::Cell&) {}
void frmOPD::myPage_ConnectionsAdded(const drawing::Connects&) {}
void frmOPD::myPage_ConnectionsDeleted(const drawing::Connects&) {}
void frmOPD::myPage_BeforeShapeDelete(const drawing::Shape&) {}
bool frmOPD::myPage_QueryCancelSelectionDelete(const drawing::Selection&) { return false; }
void frmOPD::ThisDocument_ShapeAdded(const drawing::Shape& Shape) {
    ShapeAddedWhileSuppressed(Shape);
}
void frmOPD::ThisDocument_BeforeShapeTextEdit(const drawing::Shape&) {}

void frmOPD::AddShape() {}
bool frmOPD::ValidConnection(const drawing::Shape&) { return true; }
void frmOPD::AddNonComp(const std::string&, const std::string&, int, int) {}
void frmOPD::UpdateConnectorData(const drawing::Shape&, RowId) {}
RowId frmOPD::GetNewParentID(RowId, double, double, double, double) { return kNoRow; }
