// The statements of a zoom are prepared once and run for every row: a zoom of a diagram with
// many things parses no more statement text than one with few.
#include "platform/db/Connection.h"
#include "tests/sysdiagrams/ZoomFixture.h"

#include <sqlite3.h>

using namespace zoomtest;

namespace {

// Counts the statements SQLite compiles while it is installed: the authorizer is asked
// about every statement as it is prepared, never when a prepared one runs again.
class PreparedStatements {
public:
    PreparedStatements() {
        sqlite3_set_authorizer(gConnection.handle(), &PreparedStatements::note, this);
    }
    ~PreparedStatements() { sqlite3_set_authorizer(gConnection.handle(), nullptr, nullptr); }
    PreparedStatements(const PreparedStatements&) = delete;
    PreparedStatements& operator=(const PreparedStatements&) = delete;
    int count() const { return count_; }

private:
    static int note(void* self, int action, const char*, const char*, const char*, const char*) {
        if (action == SQLITE_SELECT || action == SQLITE_INSERT || action == SQLITE_UPDATE ||
            action == SQLITE_DELETE) {
            ++static_cast<PreparedStatements*>(self)->count_;
        }
        return SQLITE_OK;
    }
    int count_ = 0;
};

class ZoomStatements : public ZoomCommands {
protected:
    // Heating in the top diagram, consuming `things` objects, each with a state, and handled
    // by as many agents; Heating holds Pumping, which yields each object. Zoom Out of Heating
    // copies and lifts a row or two per thing. Answers the statements compiled by the zoom.
    int zoomOutPreparing(int things) {
        ShapeSpec heating = shapeSpecAt("Heating", OPMType::Process, 5, 5);
        heating.system = kSystem;
        heating.width = 4;
        heating.height = 3;
        const RowId h = insertShape(heating);
        const RowId pumping = thing("Pumping", OPMType::Process, "0", 0, h, 5, 5);
        for (int i = 0; i < things; ++i) {
            const std::string n = std::to_string(i);
            const RowId water = thing("Water " + n, OPMType::Object, "0", 0, kNoRow, 10, 1 + i);
            thing("cold", OPMType::State, "0", 0, water, 10, 1 + i);
            const RowId op = thing("Operator " + n, OPMType::Object, "0", 0, kNoRow, 1, 1 + i);
            link(water, h, OPMType::Consumer, "consumes");
            link(pumping, water, OPMType::Yielder, "yields");
            link(op, pumping, OPMType::Agent, "handles");
        }
        start();
        select("Heating");
        const PreparedStatements prepared;
        main->mnuZoomOut_Click();
        return prepared.count();
    }
};

TEST_F(ZoomStatements, ZoomOutOfManyThingsPreparesNoMoreStatementsThanOfFew) {
    const int few = zoomOutPreparing(3);
    // Each thing's consumer and agent link lifted onto Heating.
    EXPECT_EQ(countRows("tblConnector", "SD = '0'"), 2 * 3);
    main.reset();
    {
        // The same model four times as large, in a database of its own.
        TempDatabase larger;
        MainWindow::SetProgramFolder(larger.folder());
        const int many = zoomOutPreparing(12);
        EXPECT_EQ(countRows("tblConnector", "SD = '0'"), 2 * 12);
        EXPECT_EQ(many, few);
        main.reset();
    }
}

}  // namespace
