#include "editor/archive/RecordFields.h"
#include "editor/archive/Records.h"
#include "editor/model/BaseFigure.h"

namespace vyx::archive {

namespace {

// The thing record's fields in their stored order (Thing is CBaseFigure, const or not).
template <class Io, class Thing>
void ThingFields(const Io& io, Thing& t) {
    io(t.thingId);
    io(t.blowUpSchemeId); io(t.explosionSchemeId); io(t.unfoldSchemeId);
    io(t.creatingFigureId);
    io(t.reserved1); io(t.reserved2);
    io(t.name); io(t.attributes); io(t.parts);
    io(t.owningSchemeId);
    io(t.services); io(t.specializations); io(t.comments);
}

}  // namespace

void WriteThing(ArchiveWriter& ar, const CBaseFigure& t) { ThingFields(FieldWriter{ar}, t); }

void ReadThing(ArchiveReader& ar, CBaseFigure& t) { ThingFields(FieldReader{ar}, t); }

}  // namespace vyx::archive
