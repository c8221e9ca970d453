#include "editor/archive/Records.h"
#include "editor/model/BaseFigure.h"

namespace vyx::archive {

void WriteThing(ArchiveWriter& ar, const CBaseFigure& t) {
    ar.writeInt(t.thingId);
    ar.writeInt(t.blowUpSchemeId);
    ar.writeInt(t.explosionSchemeId);
    ar.writeInt(t.unfoldSchemeId);
    ar.writeInt(t.creatingFigureId);
    ar.writeInt(t.reserved1);
    ar.writeInt(t.reserved2);
    ar.writeString(t.name);
    ar.writeString(t.attributes);
    ar.writeString(t.parts);
    ar.writeInt(t.owningSchemeId);
    ar.writeString(t.services);
    ar.writeString(t.specializations);
    ar.writeString(t.comments);
}

void ReadThing(ArchiveReader& ar, CBaseFigure& t) {
    t.thingId = ar.readInt();
    t.blowUpSchemeId = ar.readInt();
    t.explosionSchemeId = ar.readInt();
    t.unfoldSchemeId = ar.readInt();
    t.creatingFigureId = ar.readInt();
    t.reserved1 = ar.readInt();
    t.reserved2 = ar.readInt();
    t.name = ar.readString();
    t.attributes = ar.readString();
    t.parts = ar.readString();
    t.owningSchemeId = ar.readInt();
    t.services = ar.readString();
    t.specializations = ar.readString();
    t.comments = ar.readString();
}

}  // namespace vyx::archive
