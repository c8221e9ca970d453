#pragma once
// The drawing model: documents, pages, shapes, cells, masters, glue, ordered selection and
// synchronous events, in plain C++ (the Qt view lives in platform/drawing/qt).
//
// Usage, as a program's window does it (the master rows come from the program):
//
//   drawing::Document thisDocument;                          // the working drawing
//   drawing::Document masterDocument(myMasterRows);          // the master drawing
//   drawing::Page& myPage = thisDocument.ActivePage();
//   thisDocument.Events.ShapeAdded = [&](const drawing::Shape& s) { ... };
//   myPage.Events.CellChanged = [&](const drawing::Cell& c) { ... c.Shape() ... };
//   myPage.PageSheet().Cells("PageWidth").SetResultIU(13);
//
//   drawing::Shape box = myPage.Drop(masterDocument.Masters("Box"), 1.25, 9.75);
//   double x = box.Cells("PinX").ResultIU();          // inches, PinY grows upwards
//   box.CellsU("User.ID").SetResultIU(17);
//   drawing::Shape link = myPage.Drop(masterDocument.Masters("Arrow"), x, 9.75);
//   link.Cells("BeginX").GlueTo(box.Cells("PinX"));           // dynamic glue, raises
//   link.Cells("EndX").GlueTo(oval.Cells("Connections.X7"));  // static glue, ConnectionsAdded
//   drawing::Shape origin = link.Connects().Item(1).ToSheet();
//   box.Shapes(2).Cells("LineColor").SetResultIU(3);  // the line of sub-shape 2
//   myPage.DeselectAll(); myPage.Select(box); myPage.Selection().Item(1);
//   myPage.DeleteSelection();                          // the program's deletion: no query
//
// Every failing call throws drawing::Error; handles to deleted shapes fail that way too.
#include "platform/drawing/Cell.h"
#include "platform/drawing/Document.h"
#include "platform/drawing/DrawingError.h"
#include "platform/drawing/Gestures.h"
#include "platform/drawing/Page.h"
#include "platform/drawing/Shape.h"
