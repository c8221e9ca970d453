-- The indexes of the model database. The five tables are made from their descriptions
-- (store/TableDescriptions.cpp); these follow them in a new file, and a file made before
-- they existed gets them when it is opened (store/SchemaMigration.cpp).

-- Look-ups by parent and by link end run for every thing of a diagram; without these the
-- OPL text of a large diagram takes time growing faster than the diagram.
CREATE INDEX IF NOT EXISTS idxShapeParent ON tblShape (ParentID);
CREATE INDEX IF NOT EXISTS idxConnectorOrigin ON tblConnector (OriginID);
CREATE INDEX IF NOT EXISTS idxConnectorEnd ON tblConnector (EndID);
-- Zoom Out looks for a link between two given shapes for every link it lifts, and one of
-- them is the thing, met by more and more links as they are lifted.
CREATE INDEX IF NOT EXISTS idxConnectorOriginEnd ON tblConnector (OriginID, EndID);
-- The check that a new name is free runs for every thing added, and the names of a kind in
-- the system that may equal a name are asked when a thing or state is renamed: both read
-- this index alone, not every name of a kind (names beyond plain ASCII are compared outside
-- the statement). It holds the things (Object, Boolean Object, Process, Physical Object,
-- Physical Process) and the shapes outside any thing ("ParentID IS -1", as the look-ups of
-- states outside a thing say it), not the states inside an object, which are looked for
-- among their object's inner shapes: a state's name recurs in every diagram showing its
-- object, and a copied state's entry would land in the run of its namesakes, a page apart
-- from its diagram's other entries. (The name first, compared ignoring case, so that
-- look-ups of an exact name never take it for an index of kinds, nor of the system.)
CREATE INDEX IF NOT EXISTS idxShapeNameOfKind ON tblShape
    (Name COLLATE NOCASE, Type, Project, ParentID)
    WHERE Type = 1 OR Type = 2 OR Type = 3 OR Type = 21 OR Type = 22 OR ParentID IS -1;
CREATE INDEX IF NOT EXISTS idxShapeForeignNameInSystem ON tblShape (Project, Type)
    WHERE Name GLOB '*[^ -~]*';
-- A state named inside a thing not stored yet is looked for among the states outside any
-- thing: not among every state of a common name.
-- ("IS", not "=": no statement compares ParentID so with a bound value, which would have
-- SQLite prepare such a statement again for every value to see whether this index fits; the
-- kinds joined by OR, as a list would cost every insert a table of its own.)
CREATE INDEX IF NOT EXISTS idxShapeLooseState ON tblShape (Type, Name COLLATE NOCASE)
    WHERE ParentID IS -1 AND (Type = 4 OR Type = 5 OR Type = 6 OR Type = 20);
-- Zoom Out and the copiers find each copied row's copy by its exact name, once per row, in
-- the one diagram they fill, not among the copies in the system's other diagrams; the copies
-- of a thing in the open system are found by name and system, not in every system. The
-- system first: a copied row's entry lands among its own system's, not in the runs of its
-- namesakes in every other system.
CREATE INDEX IF NOT EXISTS idxShapeNameInDiagram ON tblShape (Project, Name, SD);
-- A moved or new shape's enclosing box is looked for in a band of pins as wide as the
-- tallest stored box (the height as the statements write it).
CREATE INDEX IF NOT EXISTS idxShapeHeight ON tblShape (ABS(IFNULL(Height, 0)));
-- Every object named in a typed sentence is looked up among the learnt nouns by either form.
CREATE INDEX IF NOT EXISTS idxNounSingle ON tblNoun (SingleForm);
CREATE INDEX IF NOT EXISTS idxNounPlural ON tblNoun (PluralForm);
-- The file keeps every system and every refined diagram: an action on one diagram finds its
-- rows by system and diagram, never by reading the others. The pins and the tallest box
-- follow, so that a new thing's place is found from the diagram's lowest shape and a band
-- of its pins; the enclosing shape of a moved one is looked for by the diagram's index.
CREATE INDEX IF NOT EXISTS idxShapeDiagram ON tblShape (Project, SD, PinY);
CREATE INDEX IF NOT EXISTS idxShapeDiagramHeight ON tblShape (Project, SD, ABS(IFNULL(Height, 0)));
CREATE INDEX IF NOT EXISTS idxShapeDiagramIndex ON tblShape (Project, iSD, PinY);
CREATE INDEX IF NOT EXISTS idxConnectorDiagram ON tblConnector (Project, SD);
-- Zoom Out lifts the links of the diagram it moved down, known by its index.
CREATE INDEX IF NOT EXISTS idxConnectorDiagramIndex ON tblConnector (Project, iSD);
-- The system's diagrams, listed when it opens, read from the index alone.
CREATE INDEX IF NOT EXISTS idxShapeDiagramList ON tblShape (Project, SD, iSD, DeleteStatus);
-- A diagram's title names the thing whose enlarged copy it holds: one row among its many.
CREATE INDEX IF NOT EXISTS idxShapeZoomed ON tblShape (Project, SD) WHERE ZoomStatus = TRUE;
-- The diagram a thing is refined in, asked for every new copy of it: the one enlarged copy
-- among the copies in every diagram of the system.
CREATE INDEX IF NOT EXISTS idxShapeZoomedByName ON tblShape (Name, Project)
    WHERE ZoomStatus = TRUE;
-- The shapes inside a container not older than themselves, where a loop of containment,
-- broken when a system opens, is looked for. The container is in the index, so that the
-- look-up reads the index alone: without it, SQLite's choice between this index and the
-- system's other ones turned on the width of a row.
CREATE INDEX IF NOT EXISTS idxShapeInsideNewer ON tblShape (Project, ParentID)
    WHERE ParentID >= ID AND ParentID <> -1;
-- The systems, one look-up each, with the first and last of their rows not marked deleted:
-- the System List shows them in the order they were first stored, and the program starts
-- on the one stored last.
CREATE INDEX IF NOT EXISTS idxShapeSystemStatus ON tblShape (Project, DeleteStatus);
-- The names of patterns, looked through when a new one is named.
CREATE INDEX IF NOT EXISTS idxAlgorithmShapeSystem ON tblAlgorithmShape (Project);
CREATE INDEX IF NOT EXISTS idxAlgorithmConnectorSystem ON tblAlgorithmConnector (Project);
