#include "mainwindow/MainWindow_OPLCommands.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WholeFile.h"
#include "oplgen/OPLRead.h"
#include "oplgen/CardinalityWords.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceDrawing.h"
#include "oplparse/SentenceExecution.h"
#include "oplparse/SentenceParser.h"
#include "oplparse/OplWindow.h"
#include "oplgen/OplText.h"
#include "platform/db/Connection.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/ParsedNameLists.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/RouteHold.h"
#include "platform/ui/LongCommand.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/NounLearning.h"
#include "store/StoreQueries.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>
#include <vector>

using parsetext::Contains;
using parsetext::Replace;
using parsetext::Trim;

namespace oplcommands {

void Wire(MainWindow& main) {
    // The session outlives the window: the OPL window's right button may still use it.
    SystemSession* session = &main.Session();
    auto connect = [&main, session](const char* control, void (*handler)(SystemSession&)) {
        if (QAction* item = main.Item(control)) {
            QObject::connect(item, &QAction::triggered, &main, [handler, session] {
                const Command command;
                handler(*session);
            });
            item->setEnabled(true);
        }
    };
    connect("mnuImportFromFile", &mnuImportFromFile_Click);
    connect("mnuHighlightSentence", &mnuHighlightSentence_Click);
    connect("mnuHighlightOPD", &mnuHighlightDiagram_Click);
    OplWindow::SetHighlightDiagram([session] { mnuHighlightDiagram_Click(*session); });
    // Zoom and fold sentences run the View menu's zoom commands on the thing they select.
    QPointer<MainWindow> window(&main);
    SentenceDrawing::SetZoomCommands([window] { if (window) window->ZoomingIn(); },
                            [window] { if (window) window->ZoomingOut(); });
}

// ---- Import ----------------------------------------------------------------------------------

QString SystemsFolder(const std::string& databaseFile) {
    const QString database = QString::fromStdString(databaseFile);
    const QDir beside = database.isEmpty() ? QDir::current() : QFileInfo(database).absoluteDir();
    return beside.filePath("Systems");
}

void EnsureSampleSystemsFile(const std::string& databaseFile) {
    const QDir folder(SystemsFolder(databaseFile));
    const QDir beside(QFileInfo(folder.path()).absolutePath());
    if (QFile::exists(beside.filePath("Systems100.txt"))) return;
    const QString path = folder.filePath("Systems100.txt");
    if (folder.exists()) {
        // An existing folder only gets the file, empty.
        QFile(path).open(QIODevice::Append);
        return;
    }
    if (!beside.mkdir("Systems")) return;
    const char* const kSample[] = {"A handles Bing.", "A can be in or out.", "Bing requires C.",
                                   "A relates to C."};
    std::string sample;
    for (const char* sentence : kSample) sample += std::string("\"") + sentence + "\"\r\n";
    // The sample is made whole or not at all: a folder left without it would get an empty
    // file at the next import, and never the sample.
    if (!WholeFile::Write(path.toStdString(), sample)) beside.rmdir("Systems");
}

namespace {

// What a file holds that no text file does, or null: text keeps to printable characters,
// tabs and line and page breaks.
const char* ControlBytesHeld(const QByteArray& bytes) {
    if (bytes.contains('\0')) return "NUL bytes";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool spacing = byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
                             byte == '\r';
        if ((byte < 0x20 && !spacing) || byte == 0x7f) return "control characters";
    }
    return nullptr;
}

}  // namespace

std::string DecodeImportedText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text.toStdString();
    return QString::fromLatin1(bytes).toStdString();
}

void ImportSentences(SystemSession& session, const std::string& text) {
    // One rebuild of the text at the end, and one transaction for the whole import: each
    // sentence is a savepoint inside it, kept or rolled back whole. A failed write loses the
    // whole import, said once.
    StatementChannel::OneFailureReport writes;
    // The window is painted after each sentence, and takes no other command meanwhile.
    const ui::LongCommand importing;
    bool stored = false;
    {
        OplText::DeferredGeneration oneRebuild;
        db::Transaction import(gConnection);
        if (!import.active()) {
            StatementChannel::ReportFailedWrite(gConnection.lastError());
            return;
        }
        {
            // Each new thing is placed off the lines where they were last made: the lines the
            // sentences leave stale are made once, after the last one.
            const drawing::RouteHold placingAll;
            for (std::string sentence : parsetext::SplitSentences(Replace(text, "\"", ""))) {
                if (sentence.back() != '.') sentence += '.';
                const ui::MessagesAbout named(sentence);
                sentenceexecution::Execute(session, sentence);
                if (writes.failed()) break;
                ui::LongCommand::Step();
            }
        }
        stored = !writes.failed() && StatementChannel::CommitOrReport(import);
    }
    // The rows are as before the import; what it drew, on any diagram, goes with them.
    if (!stored)
        if (MainWindow* main = MainWindow::Instance()) main->RebuildFromDatabase();
}

void mnuImportFromFile_Click(SystemSession& session) {
    EnsureSampleSystemsFile(session.file);
    const std::string path =
        ui::OpenFileDialog("Text Files (*.txt)|*.txt", SystemsFolder(session.file).toStdString());
    if (path.empty()) return;
    QFile file(QString::fromStdString(path));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ui::MsgBox("The file " + path + " cannot be read: " + file.errorString().toStdString() +
                       "\r\nNothing was imported",
                   ui::Buttons::OK, ui::Icon::Exclamation);
        return;
    }
    file.close();
    // NUL bytes and the other control bytes belong to no text file: none of its sentences is
    // taken, and the file is refused once rather than sentence by sentence.
    if (const char* held = ControlBytesHeld(bytes)) {
        ui::MsgBox("The file " + path + " holds " + held + " and is not a text file\r\nNothing "
                   "was imported",
                   ui::Buttons::OK, ui::Icon::Exclamation);
        return;
    }
    ImportSentences(session, DecodeImportedText(bytes));
}

// ---- Highlighting ----------------------------------------------------------------------------

namespace {

void Paint(DiagramWindow& w, RowId id, RowKind kind = RowKind::Shape) {
    if (id != kNoRow) w.HighlightShape(id, kind, true);
}

// A mutual relation is found whichever of its things the sentence names first.
void PaintLink(const SystemSession& session, DiagramWindow& w, RowId origin, RowId end,
               bool eitherWay = false) {
    RowId link = IdLookups::GetConnectorID(session, origin, end);
    if (link == kNoRow && eitherWay) link = IdLookups::GetConnectorID(session, end, origin);
    Paint(w, link, RowKind::Link);
}

RowId Id(const SystemSession& session, const std::string& name) {
    return IdLookups::GetShapeIDByName(session, name, "");
}
RowId IdIn(const SystemSession& session, const std::string& name, const std::string& parent) {
    return IdLookups::GetShapeIDByName(session, name, parent);
}

bool IsObjectKind(OPMType type) {
    return type == OPMType::Object || type == OPMType::PhysicalObject;
}
void LearnIfObject(std::string& name, OPMType type) {
    if (IsObjectKind(type)) NounLearning::LearnNoun(name);
}

struct End {
    RowId id = kNoRow;
    std::string text;
};

End EndOf(const drawing::Shape& shape) {
    return End{pagelookup::RowIdOf(shape), pagelookup::TextOf(shape)};
}

// The first place the text holds the phrase, letter case ignored; npos for none.
size_t FindIgnoringCase(const std::string& text, const std::string& phrase) {
    if (phrase.empty()) return std::string::npos;
    return parsetext::Lower(text).find(parsetext::Lower(phrase));
}

}  // namespace

void mnuHighlightSentence_Click(SystemSession& session) {
    DiagramWindow* w = session.CurrentWindow();
    OplWindow* form = OplWindow::Instance();
    if (!w) return;
    End origin, end;
    pagelookup::LinkEnds picked;
    OPMType asPicked = OPMType::None;
    const drawing::Shape single = w->SingleSelected();
    if (w->SelectedLinkEnds(asPicked, picked)) {
        origin = EndOf(picked.origin);
        end = EndOf(picked.end);
        w->DisSelectAll();
        if (IdLookups::GetConnectorID(session, origin.id, end.id) == kNoRow) {
            std::swap(origin, end);
            if (IdLookups::GetConnectorID(session, origin.id, end.id) == kNoRow) {
                ui::MsgBox("Invalid selection\r\nPlease try again", ui::Buttons::OK,
                           ui::Icon::Exclamation);
                return;
            }
        }
    } else if (OpmTypes::IsLink(pagelookup::TypeOf(single))) {
        // An end not glued stays unknown.
        const drawing::Connects glued = single.Connects();
        if (glued.Count() >= 1) origin = EndOf(glued.Item(1).ToSheet());
        if (glued.Count() >= 2) end = EndOf(glued.Item(2).ToSheet());
        w->DisSelectAll();
    } else {
        w->DisSelectAll();
        ui::MsgBox("You must select one shape before selecting 'Highlight' from the 'Shape' menu",
                   ui::Buttons::OK, ui::Icon::Information);
        return;
    }

    // The verb as the sentence shows it: a tagged relation reads its tag where a verb stands.
    std::string verb = StoreQueries::GetConnectorFieldBetween(origin.id, end.id, "Name").toString();
    const std::string tag =
        StoreQueries::GetConnectorFieldBetween(origin.id, end.id, "ConnectorText").toString();
    const OPMType type = OpmTypes::TypeFromStored(
        StoreQueries::GetConnectorFieldBetween(origin.id, end.id, "Type").toInt());
    if (OpmTypes::IsTaggedRelation(type) && !Trim(tag).empty()) verb = tag;
    const std::string c1 =
        StoreQueries::GetConnectorFieldBetween(origin.id, end.id, "OriginCardinality").toString();
    const std::string c2 =
        StoreQueries::GetConnectorFieldBetween(origin.id, end.id, "EndCardinality").toString();
    std::string phrase;
    try {
        phrase = Trim(CardinalityWords::CardinalitySubject(origin.text, c1, verb) + " " +
                      CardinalityWords::CardinalityObject(end.text, c2));
    } catch (const OPLRead::SkipSentence&) {
        phrase.clear();  // a row it names has gone: no phrase to show
    }
    if (form && !phrase.empty()) {
        OPLTextBoxAdapter& box = form->TextBox();
        const size_t at = FindIgnoringCase(box.Text(), phrase);
        if (at != std::string::npos) {
            box.SetColor(at, phrase.size(), kOPLRed);
            box.SetCaretColor(kOPLBlack);
        }
    }
}

void mnuHighlightDiagram_Click(SystemSession& session) {
    DiagramWindow* w = session.CurrentWindow();
    OplWindow* form = OplWindow::Instance();
    if (!w || !form) return;
    w->DisSelectAll();
    std::string s = form->txtOPL->textCursor().selectedText().toStdString();
    // A selection across lines holds paragraph separators (U+2029), which are no text here.
    s = Trim(Replace(s, "\xE2\x80\xA9", " "));
    if (s.empty()) return;
    const std::optional<SentenceClassifier::SentenceKind> classified =
        SentenceClassifier::ClassifySentence(s);
    if (!classified) return;
    const OPMType kind = classified->kind;
    const std::string& keyword = classified->keyword;
    SentenceClassifier::NormaliseListSeparators(s);
    std::string first, second;
    if (SentenceClassifier::SplitConditionAlternative(s, first, second)) {
        HighlightSentence(session, first, kind, keyword);
        HighlightSentence(session, second, kind, keyword);
        return;
    }
    HighlightSentence(session, s, kind, keyword);
}

void HighlightSentence(SystemSession& session, std::string strSentence, OPMType kind,
                       std::string strVerb) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    ParsedSentence parse = SentenceParser::ParseSentence(session, kind, strVerb, strSentence);
    if (!parse.parsed) return;
    std::string& origin = parse.originName;
    const OPMType originType = parse.originType;
    std::string& end = parse.endName;
    const OPMType endType = parse.endType;
    const std::string& state = parse.state;
    const std::string& keyword = parse.link.keyword;
    const bool zoomsInto = Contains(keyword, "zooms into");

    if (zoomsInto || kind == OPMType::State) {
        std::vector<std::string> names;
        std::vector<OPMType> types;
        ParsedNameLists::ClassifyNameList(names, types, end);
        NounLearning::LearnNoun(origin);
        const RowId o = Id(session, origin);
        Paint(*w, o);
        const std::string parent = StoreQueries::GetStoredName("tblShape", o);
        for (size_t i = 0; i < names.size(); ++i) {
            LearnIfObject(names[i], types[i]);
            Paint(*w, IdIn(session, names[i], parent));
        }
        return;
    }
    const bool procedural = OpmTypes::IsProceduralLink(kind) || OpmTypes::IsTaggedRelation(kind);
    const bool structural = OpmTypes::IsStructureSymbol(kind);
    if (procedural && Contains(keyword, "changes")) {
        std::string s1, s2;
        if (!SentenceClassifier::SplitStateChange(strSentence, origin, end, s1, s2)) return;
        const RowId p = Id(session, origin), o = Id(session, end);
        const RowId x1 = IdIn(session, s1, end), x2 = IdIn(session, s2, end);
        for (RowId id : {p, o, x1, x2}) Paint(*w, id);
        PaintLink(session, *w, p, x1);
        PaintLink(session, *w, p, x2);
        return;
    }
    if (procedural && !state.empty()) {
        if (IsObjectKind(endType) || endType == OPMType::BooleanObject) {
            LearnIfObject(end, endType);
            const RowId e = Id(session, end), st = IdIn(session, state, end);
            Paint(*w, e);
            Paint(*w, st);
            // Every origin of the list, as the sentence drew them.
            std::vector<std::string> origins;
            std::vector<OPMType> originTypes;
            ParsedNameLists::ClassifyNameListSafe(origins, originTypes, origin);
            if (origins.size() == 1) originTypes[0] = originType;
            for (size_t i = 0; i < origins.size(); ++i) {
                LearnIfObject(origins[i], originTypes[i]);
                const RowId o = Id(session, origins[i]);
                Paint(*w, o);
                PaintLink(session, *w, o, st);
            }
        } else if (endType == OPMType::Process || endType == OPMType::PhysicalProcess) {
            LearnIfObject(origin, originType);
            const RowId o = Id(session, origin), e = Id(session, end);
            const RowId st = IdIn(session, state, origin);
            Paint(*w, o);
            Paint(*w, e);
            Paint(*w, st);
            PaintLink(session, *w, st, e);
        }
        return;
    }
    if (!procedural && !structural) return;
    std::vector<std::string> origins, ends;
    std::vector<OPMType> originTypes, endTypes;
    ParsedNameLists::ClassifyNameListSafe(origins, originTypes, origin);
    // A link's end list keeps the words in front of each member: a state word means the
    // member's state, as the sentence drew it.
    std::vector<std::string> endStates;
    if (procedural && Contains(end, ",")) {
        for (const ParsedNameLists::ListMember& member :
             ParsedNameLists::ClassifyMembers(session, end)) {
            ends.push_back(member.name);
            endTypes.push_back(member.type);
            endStates.push_back(member.state);
        }
    } else {
        ParsedNameLists::ClassifyNameListSafe(ends, endTypes, end);
    }
    endStates.resize(ends.size());
    for (size_t i = 0; i < origins.size(); ++i) {
        LearnIfObject(origins[i], originTypes[i]);
        const RowId o = Id(session, origins[i]);
        Paint(*w, o);
        RowId symbol = kNoRow;
        if (structural) {
            symbol = IdLookups::GetSymbolIDFrom(session, o, kind);
            Paint(*w, symbol);
            PaintLink(session, *w, o, symbol);
        }
        for (size_t j = 0; j < ends.size(); ++j) {
            LearnIfObject(ends[j], endTypes[j]);
            const RowId e = Id(session, ends[j]);
            Paint(*w, e);
            if (!endStates[j].empty()) {
                const RowId st = IdIn(session, endStates[j], ends[j]);
                Paint(*w, st);
                PaintLink(session, *w, o, st);
                continue;
            }
            PaintLink(session, *w, structural ? symbol : o, e, kind == OPMType::MutualRelation);
        }
    }
}

}  // namespace oplcommands
