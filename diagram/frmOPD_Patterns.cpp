// The diagram window's pattern commands: both let the modeller choose a stored pattern;
// Open draws it on this window's page, Delete removes its rows.
#include "diagram/frmOPD.h"

#include "views/mdlBuiltIn.h"

void frmOPD::OpenPreWrittenAlgorithms() { mdlBuiltIn::OpenPattern(myPage(), MasterDocument()); }

void frmOPD::DeletePreWrittenAlgorithms() { mdlBuiltIn::DeletePattern(); }
