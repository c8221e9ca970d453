#pragma once
// The drawing model: documents, pages, shapes, cells, masters, glue, ordered selection and
// synchronous events, in plain C++ (the Qt view lives in platform/drawing/qt).
//
// Usage, as a diagram window does it:
//
//   drawing::Document thisDocument;                          // the working drawing
//   drawing::Document masterDocument(drawing::MasterSet::Diagram);  // the 24 masters
//   drawing::Page& myPage = thisDocument.ActivePage();
//   thisDocument.Events.ShapeAdded = [&](const drawing::Shape& s) { ... };
//   myPage.Events.CellChanged = [&](const drawing::Cell& c) { ... c.Shape() ... };
//   myPage.PageSheet().Cells("PageWidth").SetResultIU(13);
//
//   drawing::Shape obj = myPage.Drop(masterDocument.Masters("Object"), 1.25, 9.75);
//   double x = obj.Cells("PinX").ResultIU();          // inches, PinY grows upwards
//   obj.CellsU("User.ID").SetResultIU(17);
//   drawing::Shape link = myPage.Drop(masterDocument.Masters("Agent"), x, 9.75);
//   link.Cells("BeginX").GlueTo(obj.Cells("PinX"));          // dynamic glue, raises
//   link.Cells("EndX").GlueTo(proc.Cells("Connections.X7")); // static glue, ConnectionsAdded
//   drawing::Shape origin = link.Connects().Item(1).ToSheet();
//   obj.Shapes(2).Cells("LineColor").SetResultIU(3);  // the inner line (sub-shape 2)
//   myPage.DeselectAll(); myPage.Select(obj); myPage.Selection().Item(1);
//   myPage.DeleteSelection();                          // the program's deletion: no query
//
// Every failing call throws drawing::Error; handles to deleted shapes fail that way too.
#include "platform/drawing/Cell.h"
#include "platform/drawing/Document.h"
#include "platform/drawing/DrawingError.h"
#include "platform/drawing/Gestures.h"
#include "platform/drawing/Page.h"
#include "platform/drawing/Shape.h"
