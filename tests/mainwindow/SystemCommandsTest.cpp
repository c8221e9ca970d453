// The System menu's system commands on a temporary database with scripted prompts: New,
// Open through the System List, Rename, Delete, Purge and Purge All; and Export > To Table
// with the files it writes.
#include "diagram/frmOPD.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/MDIForm1_System.h"
#include "mainwindow/OPLWindowAccess.h"
#include "mainwindow/frmProjectList.h"
#include "mainwindow/mdlSystemExport.h"
#include "store/Globals.h"
#include "tests/support/FailingCommit.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>

using namespace testsupport;

namespace {

class SystemCommands : public MainWindowTest {
protected:
    static RowId shapeOf(const std::string& name, const std::string& project,
                         bool deleted = false) {
        ShapeSpec spec;
        spec.name = name;
        spec.project = project;
        spec.iSD = 0;
        spec.deleteStatus = deleted;
        return insertShape(spec);
    }
    int pageShapes() { return gOPDWindows[0]->myPage().ShapeCount(); }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        QComboBox* list = frmProjectList::Instance()->lstboxProjects();
        for (int i = 0; i < list->count(); ++i) names.push_back(list->itemText(i).toStdString());
        return names;
    }
    void choose(const std::string& name) {
        QComboBox* list = frmProjectList::Instance()->lstboxProjects();
        list->setCurrentIndex(list->findText(QString::fromStdString(name)));
    }
};

TEST_F(SystemCommands, EveryCommandOfThisGroupIsEnabled) {
    start();
    for (const char* item : {"mnuNew", "mnuOpen", "mnuDeleteProject", "mnuPurge", "mnuPurgeAll",
                             "mnuRename", "mnuExportToTable"}) {
        EXPECT_TRUE(main->Item(item)->isEnabled()) << item;
    }
}

TEST_F(SystemCommands, NewClosesASystemWithShapesAndOpensTheTrimmedName) {
    shapeOf("Car", "Garage");
    start();
    ASSERT_EQ(gSystemName, "Garage");
    PromptScript script;
    script.expectInput("Please type the name of the system you wish to create", "  Plant  ");
    main->Item("mnuNew")->trigger();
    EXPECT_EQ(script.inputs.at(0).title, "Thornqistal 1.0");
    EXPECT_EQ(gSystemName, "Plant");
    EXPECT_EQ(main->Caption(), "  Plant - Thornquistal");
    EXPECT_EQ(pageShapes(), 0);
}

TEST_F(SystemCommands, NewCancelledAfterCloseKeepsTheFreshSystem) {
    shapeOf("Car", "Garage");
    start();
    PromptScript script;
    script.expectInput("", "");
    systemcommands::mnuNew_Click(*main);
    EXPECT_EQ(gSystemName, "System1");
    EXPECT_EQ(pageShapes(), 0);
}

TEST_F(SystemCommands, NewOnAnEmptySystemOpensAStoredSystemInTheSameWindows) {
    shapeOf("Car", "Garage's");
    // The empty database's first run opens System1, then the stored system is typed.
    start();
    ASSERT_EQ(gSystemName, "Garage's");
    PromptScript close;
    close.expectInput("", "");
    systemcommands::mnuNew_Click(*main);  // closes Garage's: System1 open, empty
    ASSERT_EQ(gSystemName, "System1");
    frmOPD* window = gOPDWindows[0];
    PromptScript script;
    script.expectInput("", "Garage's");
    systemcommands::mnuNew_Click(*main);
    EXPECT_EQ(gSystemName, "Garage's");
    EXPECT_EQ(gOPDWindows[0], window);
    ASSERT_EQ(pageShapes(), 1);
    EXPECT_EQ(gOPDWindows[0]->myPage().Shapes(1).Text(), "Car");
}

TEST_F(SystemCommands, SystemListShowsUnmarkedSystemsAndOpensTheChosenOne) {
    shapeOf("Car", "Garage");
    shapeOf("Old", "Scrap", true);
    shapeOf("Half", "Mixed", true);
    shapeOf("Kept", "Mixed");
    shapeOf("Bus", "Depot");
    start();
    ASSERT_EQ(gSystemName, "Depot");
    systemcommands::mnuOpen_Click(*main);
    ASSERT_NE(frmProjectList::Instance(), nullptr);
    EXPECT_EQ(frmProjectList::Instance()->windowTitle().toStdString(), "System List");
    // Not awaited: the command has returned and the open system keeps its name meanwhile.
    EXPECT_EQ(gSystemName, "Depot");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Garage", "Mixed", "Depot"}));
    EXPECT_EQ(frmProjectList::Instance()->lstboxProjects()->currentIndex(), -1);

    choose("Garage");
    frmProjectList::Instance()->cmdOkay()->click();
    EXPECT_EQ(frmProjectList::Instance(), nullptr);
    EXPECT_EQ(gSystemName, "Garage");
    EXPECT_EQ(main->Caption(), "  Garage - Thornquistal");
    ASSERT_EQ(pageShapes(), 1);
    EXPECT_EQ(gOPDWindows[0]->myPage().Shapes(1).Text(), "Car");
}

TEST_F(SystemCommands, SystemListLeavesTheOpenSystemWhenNothingElseIsChosen) {
    shapeOf("Car", "Garage");
    shapeOf("Bus", "Depot");
    start();
    struct Case {
        const char* how;
        std::function<void(frmProjectList&)> end;
    };
    const Case cases[] = {
        {"Cancel", [](frmProjectList& l) { l.cmdCancel()->click(); }},
        {"Open with no entry chosen", [](frmProjectList& l) { l.cmdOkay_Click(); }},
        {"close box", [](frmProjectList& l) { l.Form_Unload(0); }},
        {"the open system chosen", [this](frmProjectList& l) {
             choose("Depot");
             l.lstboxProjects_KeyDown(13);
         }},
    };
    for (const Case& c : cases) {
        systemcommands::mnuOpen_Click(*main);
        frmOPD* window = gOPDWindows[0];
        c.end(*frmProjectList::Instance());
        EXPECT_EQ(frmProjectList::Instance(), nullptr) << c.how;
        EXPECT_EQ(gSystemName, "Depot") << c.how;
        EXPECT_EQ(gOPDWindows[0], window) << c.how;
        EXPECT_EQ(pageShapes(), 1) << c.how;
    }
}

TEST_F(SystemCommands, ASystemNamedCancelOpensLikeAnyOther) {
    shapeOf("Car", "CANCEL");
    shapeOf("Bus", "Depot");
    start();
    systemcommands::mnuOpen_Click(*main);
    choose("CANCEL");
    frmProjectList::Instance()->cmdOkay_Click();
    EXPECT_EQ(gSystemName, "CANCEL");
    EXPECT_EQ(gOPDWindows[0]->myPage().Shapes(1).Text(), "Car");
}

TEST_F(SystemCommands, RenameGivesTheRowsANameWithAQuote) {
    const RowId car = shapeOf("Car", "Garage");
    const RowId road = shapeOf("Road", "Garage");
    const RowId link = insertLink(car, road, OPMType::Agent, "handles", "0", "Garage");
    const RowId other = shapeOf("Bus", "Depot");
    start();
    systemcommands::mnuOpen_Click(*main);
    choose("Garage");
    frmProjectList::Instance()->cmdOkay_Click();

    PromptScript script;
    script.expectInput("Type a new system name", "Tom's Garage");
    main->Item("mnuRename")->trigger();
    EXPECT_EQ(gSystemName, "Tom's Garage");
    EXPECT_EQ(main->Caption(), "  Tom's Garage - Thornquistal");
    EXPECT_EQ(cellOf("tblShape", car, "Project").toString(), "Tom's Garage");
    EXPECT_EQ(cellOf("tblShape", road, "Project").toString(), "Tom's Garage");
    EXPECT_EQ(cellOf("tblConnector", link, "Project").toString(), "Tom's Garage");
    EXPECT_EQ(cellOf("tblShape", other, "Project").toString(), "Depot");
}

TEST_F(SystemCommands, RenameCancelledOrToANameInUseChangesNothing) {
    const RowId car = shapeOf("Car", "Garage");
    shapeOf("Old", "Scrap", true);
    start();
    PromptScript script;
    script.expectInput("", "");
    script.expectInput("", "Scrap");
    script.expectMessage("A system named Scrap already exists.\r\nPlease try again");
    systemcommands::mnuRename_Click(*main);
    systemcommands::mnuRename_Click(*main);
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(gSystemName, "Garage");
    EXPECT_EQ(main->Caption(), "  Garage - Thornquistal");
    EXPECT_EQ(cellOf("tblShape", car, "Project").toString(), "Garage");
}

TEST_F(SystemCommands, DeleteMarksTheOpenSystemAndOpensAFreshOne) {
    const RowId car = shapeOf("Car", "Garage");
    const RowId road = shapeOf("Road", "Garage");
    const RowId link = insertLink(car, road, OPMType::Agent, "handles", "0", "Garage");
    const RowId bus = shapeOf("Bus", "Depot");
    start();
    systemcommands::mnuOpen_Click(*main);
    choose("Garage");
    frmProjectList::Instance()->cmdOkay_Click();

    PromptScript script;
    script.expectMessage("Are you sure you want to delete Garage?", ui::Answer::Cancel);
    script.expectMessage("Are you sure you want to delete Garage?", ui::Answer::OK);
    systemcommands::mnuDeleteProject_Click(*main);
    EXPECT_EQ(gSystemName, "Garage");
    EXPECT_FALSE(cellOf("tblShape", car, "DeleteStatus").toBool());
    systemcommands::mnuDeleteProject_Click(*main);
    EXPECT_EQ(script.messages.at(1).icon, ui::Icon::Exclamation);
    EXPECT_EQ(script.messages.at(1).buttons, ui::Buttons::OKCancel);

    EXPECT_TRUE(cellOf("tblShape", car, "DeleteStatus").toBool());
    EXPECT_TRUE(cellOf("tblShape", road, "DeleteStatus").toBool());
    EXPECT_TRUE(cellOf("tblConnector", link, "DeleteStatus").toBool());
    EXPECT_FALSE(cellOf("tblShape", bus, "DeleteStatus").toBool());
    EXPECT_EQ(gSystemName, "System1");
    EXPECT_EQ(pageShapes(), 0);

    systemcommands::mnuOpen_Click(*main);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Depot"}));
    frmProjectList::Instance()->cmdCancel_Click();
}

TEST_F(SystemCommands, PurgeRemovesOnlyTheMarkedSystems) {
    const RowId car = shapeOf("Car", "Garage");
    const RowId old = shapeOf("Old", "Scrap", true);
    const RowId older = shapeOf("Older", "Scrap", true);
    LinkSpec spec;
    spec.origin = old;
    spec.end = older;
    spec.verb = "handles";
    spec.project = "Scrap";
    spec.deleteStatus = true;
    insertLink(spec);
    const RowId kept = insertLink(car, car, OPMType::Agent, "handles", "0", "Garage");
    start();
    PromptScript script;
    script.expectMessage("Delete all systems marked for deletion?", ui::Answer::Cancel);
    script.expectMessage("Delete all systems marked for deletion?", ui::Answer::OK);
    script.expectMessage("All systems marked for deletion were deleted successfully.");
    script.expectMessage("Delete all systems marked for deletion?", ui::Answer::OK);
    script.expectMessage("All systems marked for deletion were deleted successfully.");
    systemcommands::mnuPurge_Click(*main);
    EXPECT_EQ(countRows("tblShape"), 3);
    systemcommands::mnuPurge_Click(*main);
    EXPECT_EQ(script.messages.at(2).icon, ui::Icon::Information);
    EXPECT_EQ(countRows("tblShape"), 1);
    EXPECT_EQ(countRows("tblConnector"), 1);
    EXPECT_EQ(cellOf("tblShape", car, "Name").toString(), "Car");
    EXPECT_EQ(cellOf("tblConnector", kept, "Name").toString(), "handles");
    // Nothing marked: the notice all the same.
    systemcommands::mnuPurge_Click(*main);
    EXPECT_EQ(countRows("tblShape"), 1);
}

TEST_F(SystemCommands, PurgeAllAsksFirstThenEmptiesBothTablesAndOpensSystem1) {
    const RowId car = shapeOf("Car", "Garage");
    insertLink(car, car, OPMType::Agent, "handles", "0", "Garage");
    shapeOf("Old", "Scrap", true);
    start();
    ASSERT_GT(pageShapes(), 0);
    PromptScript script;
    script.expectMessage("Delete all systems?", ui::Answer::Cancel);
    script.expectMessage("Delete all systems?", ui::Answer::OK);
    main->Item("mnuPurgeAll")->trigger();
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Exclamation);
    EXPECT_EQ(script.messages.at(0).buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(countRows("tblShape"), 2);
    EXPECT_EQ(countRows("tblConnector"), 1);
    EXPECT_EQ(gSystemName, "Garage");
    main->Item("mnuPurgeAll")->trigger();
    EXPECT_EQ(countRows("tblShape"), 0);
    EXPECT_EQ(countRows("tblConnector"), 0);
    EXPECT_EQ(gSystemName, "System1");
    EXPECT_EQ(pageShapes(), 0);
}

TEST_F(SystemCommands, ADeletedSystemStaysDeleted) {
    shapeOf("Car", "Garage", true);
    shapeOf("Bus", "Depot");
    // One diagram of Depot holds only a row marked deleted.
    ShapeSpec gone;
    gone.name = "Ghost";
    gone.project = "Depot";
    gone.sd = "0.1";
    gone.iSD = 1;
    gone.deleteStatus = true;
    insertShape(gone);
    start();
    ASSERT_EQ(gSystemName, "Depot");
    // Nothing marked deleted is drawn or listed among the diagrams.
    EXPECT_EQ(pageShapes(), 1);
    EXPECT_EQ(gSDTable.size(), 1u);

    PromptScript script;
    script.expectInput("", " Garage ");
    script.expectMessage("A system named Garage already exists.\r\nPlease try again");
    systemcommands::mnuNew_Click(*main);  // Depot has shapes: closed, System1 opened
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(gSystemName, "System1");
    EXPECT_EQ(main->Caption(), "  System1 - Thornquistal");
    EXPECT_EQ(pageShapes(), 0);
    EXPECT_EQ(countRows("tblShape", "Project = 'Garage' AND DeleteStatus = TRUE"), 1);
}

TEST_F(SystemCommands, RenameTrimsAndRefusesANameInUseInAnyCase) {
    const RowId car = shapeOf("Car", "Garage");
    shapeOf("Old", "Ärger", true);
    const RowId bus = shapeOf("Bus", "Depot");
    start();
    ASSERT_EQ(gSystemName, "Depot");
    struct Case {
        const char* typed;
        const char* refused;  // the name in the message, "" when the rename goes through
        const char* name;     // the open system's name afterwards
    };
    const Case cases[] = {
        {"  garage ", "garage", "Depot"},
        {"ärger", "ärger", "Depot"},  // a deleted system's name, in other letters' case
        {"   ", "", "Depot"},
        {" DEPOT ", "", "DEPOT"},  // its own name in other capitals
        {"  Bus Depot  ", "", "Bus Depot"},
    };
    for (const Case& c : cases) {
        PromptScript script;
        script.expectInput("Type a new system name", c.typed);
        if (*c.refused) {
            script.expectMessage(std::string("A system named ") + c.refused +
                                 " already exists.\r\nPlease try again");
        }
        systemcommands::mnuRename_Click(*main);
        EXPECT_EQ(gSystemName, c.name) << c.typed;
        EXPECT_EQ(main->Caption(), "  " + std::string(c.name) + " - Thornquistal") << c.typed;
        EXPECT_EQ(cellOf("tblShape", bus, "Project").toString(), c.name) << c.typed;
    }
    EXPECT_EQ(cellOf("tblShape", car, "Project").toString(), "Garage");
    EXPECT_EQ(countRows("tblShape", "Project = 'Ärger'"), 1);
}

TEST_F(SystemCommands, AFailedCommitIsReportedAndTheCommandGoesNoFurther) {
    const RowId bus = shapeOf("Bus", "Depot");
    start();
    MakeShapeCommitsFail();
    PromptScript script;
    script.expectInput("Type a new system name", "Garage");
    script.expectMessage("The model database did not accept the change");
    systemcommands::mnuRename_Click(*main);
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(gSystemName, "Depot");
    EXPECT_EQ(main->Caption(), "  Depot - Thornquistal");
    (void)bus;
}

// ---- Export ------------------------------------------------------------------------------

class SystemExport : public SystemCommands {
protected:
    std::filesystem::path previous;
    void SetUp() override {
        SystemCommands::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(db.folder());
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        SystemCommands::TearDown();
    }
    static std::string file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SystemExport, WritesOneFilePerTableWithHeaderRowsAndCrLf) {
    ShapeSpec spec;
    spec.name = "Car, blue";
    spec.project = "Garage";
    spec.iSD = 0;
    spec.pinX = 2.5;
    spec.zoomStatus = true;
    const RowId car = insertShape(spec);
    const RowId road = shapeOf("Road", "Garage");
    shapeOf("Bus", "Depot");
    const RowId link = insertLink(car, road, OPMType::Agent, "handles", "0", "Garage");
    gSystemName = "Garage";

    std::string text;
    ASSERT_TRUE(mdlSystemExport::ExportTableText("tblShape", text));
    const std::string header =
        "ID,Name,VisioName,Type,ParentID,SD,Project,PinX,PinY,Width,Height,CharSize,iSD,"
        "iZoomedSD,ZoomStatus,DeleteStatus,Non_Comprehensive,Vertical,Horizontal\r\n";
    const std::string carLine = std::to_string(car) +
                                ",Car, blue,Object,1,-1,0,Garage,2.5,2,1,0.5,0.1667,0,0,True,"
                                "False,False,1,1\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header);
    EXPECT_EQ(text.substr(header.size(), carLine.size()), carLine);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);  // header and two rows

    PromptScript script;
    script.expectMessage("System Writing - successful\r\nExport System?", ui::Answer::OK);
    script.expectMessage("System Export - successful");
    systemcommands::mnuExportToTable_Click();
    EXPECT_EQ(script.messages.at(0).title, "Thronquistal 0.1");
    EXPECT_EQ(script.messages.at(1).title, "Thronquistal 0.1");
    const std::string shapes = file("Thornquistal_Garage_tblShape.txt");
    EXPECT_EQ(shapes, "\"" + text + "\"\r\n");
    const std::string links = file("Thornquistal_Garage_tblConnector.txt");
    EXPECT_EQ(links.substr(0, 13), "\"ID,OriginID,");
    EXPECT_NE(links.find("\r\n" + std::to_string(link) + "," + std::to_string(car) + "," +
                         std::to_string(road) + ",handles,Agent,,11,0,Garage,,,1,11,"),
              std::string::npos)
        << links;
    EXPECT_EQ(links.substr(links.size() - 3), "\"\r\n");
}

TEST_F(SystemExport, ASystemWithoutLinksOrACancelledQuestionWritesNothing) {
    shapeOf("Car", "Tom's");
    gSystemName = "Tom's";
    {
        PromptScript script;
        script.expectMessage("System Export - failed\r\nPlease try again");
        systemcommands::mnuExportToTable_Click();
        EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    }
    insertLink(insertShape("A", OPMType::Object, "0", "Tom's"),
               insertShape("B", OPMType::Object, "0", "Tom's"), OPMType::Agent, "handles", "0",
               "Tom's");
    {
        PromptScript script;
        script.expectMessage("Export System?", ui::Answer::Cancel);
        systemcommands::mnuExportToTable_Click();
    }
    EXPECT_FALSE(std::filesystem::exists("Thornquistal_Tom's_tblShape.txt"));
    {
        PromptScript script;
        script.expectMessage("Export System?", ui::Answer::OK);
        script.expectMessage("System Export - successful");
        systemcommands::mnuExportToTable_Click();
    }
    EXPECT_TRUE(std::filesystem::exists("Thornquistal_Tom's_tblShape.txt"));
}

TEST_F(SystemExport, ANameThatIsNoFileNameIsReportedAndWritesNothing) {
    const RowId a = shapeOf("A", "a/b");
    insertLink(a, a, OPMType::Agent, "handles", "0", "a/b");
    gSystemName = "a/b";
    PromptScript script;
    script.expectMessage("Export System?", ui::Answer::OK);
    script.expectMessage("Bad file name or number");
    script.expectMessage("System Export - failed\r\nPlease try again");
    systemcommands::mnuExportToTable_Click();
    EXPECT_FALSE(std::filesystem::exists("Thornquistal_a"));
}

}  // namespace
