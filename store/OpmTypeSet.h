#pragma once
// A set of OPM types, as the tables of links name the origins and ends they speak of.
#include "store/OpmTypes.h"

#include <cstdint>
#include <initializer_list>

// The listed types, or every type but the listed ones (so that numbers outside the type
// table fall where a table puts "every other type").
class OpmTypeSet {
public:
    static OpmTypeSet Only(std::initializer_list<OPMType> types) {
        return OpmTypeSet(types, false);
    }
    static OpmTypeSet AllBut(std::initializer_list<OPMType> types) {
        return OpmTypeSet(types, true);
    }
    static OpmTypeSet Only(bool (*group)(OPMType)) { return OpmTypeSet(group); }
    static OpmTypeSet Any() { return OpmTypeSet({}, true); }
    static OpmTypeSet None() { return OpmTypeSet({}, false); }

    bool Has(OPMType type) const { return Listed(type) != allBut_; }

private:
    OpmTypeSet(std::initializer_list<OPMType> types, bool allBut) : allBut_(allBut) {
        for (OPMType type : types) mask_ |= Bit(type);
    }
    explicit OpmTypeSet(bool (*group)(OPMType)) {
        for (int n = 0; n < 32; ++n)
            if (group(OpmTypes::TypeFromStored(n))) mask_ |= Bit(OpmTypes::TypeFromStored(n));
    }
    static std::uint32_t Bit(OPMType type) {
        return std::uint32_t{1} << OpmTypes::StoredType(type);
    }
    bool Listed(OPMType type) const {
        const int n = OpmTypes::StoredType(type);
        return n >= 0 && n < 32 && (mask_ & Bit(type)) != 0;
    }

    std::uint32_t mask_ = 0;
    bool allBut_ = false;
};
