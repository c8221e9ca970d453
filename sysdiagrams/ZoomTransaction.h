#pragma once
// The writes of one zoom, all or none: a half-copied diagram would mix a refinement with
// stray rows. The zoom's writes note their failure here (the statement channel has already
// reported it); Commit then rolls everything back instead. A zoom begun inside another
// (the zoom out of a consolidation) joins the enclosing one, which commits or rolls back
// both: a savepoint of its own would make every later write of a large model dearer.
// For the same reason a zoom that is the whole of its command, begun before the command wrote
// anything, is undone with the command rather than by a savepoint: inside a savepoint every
// statement of the zoom would end its own statement journal by walking everything the zoom
// wrote before it (the renumbering of the whole system among it).
#include "platform/db/Connection.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ZoomTransaction {
public:
    // Whether a failure undoes the zoom alone, or the running command with it.
    enum class Undo { ZoomAlone, WithItsCommand };
    explicit ZoomTransaction(Undo undo = Undo::ZoomAlone);
    ~ZoomTransaction();
    ZoomTransaction(const ZoomTransaction&) = delete;
    ZoomTransaction& operator=(const ZoomTransaction&) = delete;

    // True when a failure is undone by the running command's rollback, at its end, rather
    // than at once.
    bool UndoneWithCommand() const { return withCommand_; }

    // True when every write since the start succeeded and the transaction committed.
    [[nodiscard]] bool Commit();

    // Remembers a failed write of the zoom under way (ok false).
    static void Note(bool ok);
    // True when a write of the zoom under way failed (after it ended: of the last zoom).
    static bool Failed();
    // An insert of a zoom, noted; after a failure nothing more is written.
    // The row's values are bound to the statement's "?", so that it is prepared once.
    static int32_t Insert(const std::string& sql, std::vector<db::Value> values = {});
    // A write of a zoom made by the store (true when it succeeded), noted the same way.
    static bool Write(const std::function<bool()>& write);

private:
    std::optional<db::Transaction> transaction_;  // none when joined to an enclosing zoom
    bool outerFailed_ = false;  // the flag of an enclosing zoom transaction
    bool counted_ = false;      // begun, and counted among the open zooms
    bool joined_ = false;       // runs inside an enclosing zoom transaction
    bool withCommand_ = false;  // undone by failing the command, which rolls it back
    bool committed_ = false;
};
