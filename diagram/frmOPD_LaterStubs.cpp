// Placeholders for the diagram window's operations that belong to later subsystems:
// consolidation, patterns, views, highlighting and printing. Each
// file that builds a group replaces its lines here.
#include "diagram/frmOPD.h"

// Consolidation.
void frmOPD::ResizeShape() {}
void frmOPD::InsertSelectionIntoArray() {}

// Patterns.
void frmOPD::OpenPreWrittenAlgorithms() {}
void frmOPD::DeletePreWrittenAlgorithms() {}

// Views, highlighting and printing.
void frmOPD::PrintSD() {}
void frmOPD::MakeUseCaseDiagram(const std::string&) {}
void frmOPD::MakeStructureDiagram(const std::string&) {}
void frmOPD::HighlightShape(RowId, bool) {}
void frmOPD::HighlightStates(RowId) {}
void frmOPD::ResetColors() {}
void frmOPD::HideShapes() {}
void frmOPD::UMLShapes(const drawing::Shape&, const std::string&) {}
