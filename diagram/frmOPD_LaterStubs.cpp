// Placeholders for the diagram window's operations that belong to later subsystems:
// consolidation. Each file that builds a group replaces its lines here.
#include "diagram/frmOPD.h"

// Consolidation.
void frmOPD::ResizeShape() {}
void frmOPD::InsertSelectionIntoArray() {}
