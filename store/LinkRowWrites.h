#pragma once
// The writes of a link row from its shape on a page: completing a new or re-glued link's
// row, and carrying its texts to the rows of its copies.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace LinkRowWrites {

// What a link shape gives its row: type, texts, tag or probability, cardinalities, glue
// points, end coordinates, arrow sizes, character size and the Non-Comprehensive flag of a
// pipe. The reals are bound as their statement text would write them.
struct LinkRowFields {
    OPMType type = OPMType::None;
    std::string visioName, tag, originCardinality, endCardinality;
    int originPoint = 0, endPoint = 0;
    db::Value beginX, beginY, endX, endY, beginArrowSize, endArrowSize, charSize;
    bool nonComprehensive = false;
    std::string probability;
};

// Stores `fields` in the link row `link` (and clears its deletion mark). Its values are
// bound, so that the statement, run for every new link, is prepared once. False when it
// failed (reported).
bool CompleteLinkRow(RowId link, LinkRowFields fields);

// A copy of a link: its row and the index of its diagram.
struct LinkCopy {
    RowId id = kNoRow;
    int diagramIndex = 0;
};
// The links of kind `type` of the open system from a copy of the shape row `origin` to a
// copy of the shape row `end`, the link itself included, oldest first.
std::vector<LinkCopy> CopiesOfLink(const SystemSession& session, RowId origin, RowId end,
                                   OPMType type);
// Stores a link's texts in the row `link` of kind `type`: its cardinalities, and its tag
// (a relation or pipe) or its probability (a procedural link) from `data2`.
void SetLinkTexts(RowId link, OPMType type, const std::string& data1, const std::string& data2,
                  const std::string& data3);

}  // namespace LinkRowWrites
