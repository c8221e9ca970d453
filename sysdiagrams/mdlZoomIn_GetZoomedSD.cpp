#include "sysdiagrams/mdlZoomIn.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/mdlMisc.h"
#include "store/mdlStatement.h"

namespace mdlZoomIn {

int GetZoomedSD(RowId iShapeID, const std::string& strName) {
    // The stored name, never the worded one: a state such as "t > 100" is refined under
    // the name it was stored with.
    const std::string name =
        iShapeID == kNoRow ? strName : mdlMisc::GetStoredName("tblShape", iShapeID);
    const auto iSD = mdlStatement::QueryValue(
        "SELECT iSD FROM tblShape WHERE Project = " + db::SqlText(gSystemName) +
            " AND ZoomStatus = TRUE AND Name = " + db::SqlText(name) + " ORDER BY ID",
        "iSD");
    if (!iSD || iSD->isNull()) return gCurrentSD;
    return static_cast<int>(iSD->toInt());
}

}  // namespace mdlZoomIn
