#pragma once
// The shape rows a zoom in copied, each by the row it was copied from. A copy made before its
// container's copy stands free, where the lookup through the container's copy no longer finds
// it once that container is copied; its links are attached by this record instead.
#include "store/RowId.h"

#include <map>

class ZoomCopies {
public:
    // Records the copies made until it ends; one begun inside another shadows it.
    ZoomCopies();
    ~ZoomCopies();
    ZoomCopies(const ZoomCopies&) = delete;
    ZoomCopies& operator=(const ZoomCopies&) = delete;

    // Remembers `copy` as the newest copy of `source`, when a record is kept.
    static void Note(RowId source, RowId copy);
    // The newest copy of `source` recorded; kNoRow when none is.
    static RowId Of(RowId source);

private:
    std::map<RowId, RowId> copies_;
    ZoomCopies* outer_;
};
