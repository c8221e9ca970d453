#pragma once
// A drawing document: a working drawing with one page the modeller edits, or a master
// drawing holding the masters that drops take by name. Nothing is global or "active": each
// window owns its own pair of documents.
#include "platform/drawing/MasterTable.h"
#include "platform/drawing/Page.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// A prototype shape found by name in a master drawing. Cheap to copy; stays usable after its
// document closes.
class Master {
public:
    Master() = default;
    const std::string& Name() const;
    const std::string& NameU() const { return Name(); }
    bool IsNothing() const { return !data_; }
    const detail::MasterData& Data() const;

private:
    friend class Document;
    friend class Page;  // a drop shares the master's row with the new shape
    explicit Master(std::shared_ptr<const detail::MasterData> d) : data_(std::move(d)) {}
    std::shared_ptr<const detail::MasterData> data_;
};

struct DocumentEvents {
    std::function<void(const Shape&)> ShapeAdded;
    std::function<void(const Shape&)> BeforeShapeTextEdit;
};

class Document {
public:
    // A working drawing holds no masters; a master drawing holds the rows it is given.
    explicit Document(MasterList masters = {});
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    DocumentEvents Events;

    // The document's one page (a master drawing has an empty one too).
    Page& ActivePage();
    Page& Pages(int index);  // only 1

    // A master by name (exact, with case); an unknown name fails.
    Master Masters(std::string_view name) const;
    int MasterCount() const;
    std::vector<std::string> MasterNames() const;  // in table order

    // Prints the page fitted to one sheet through the installed print hook; takes no argument,
    // shows no dialog and reports nothing. Without a hook it does nothing.
    void Print();

    // Closes the document: its shapes go without any event; handles to them fail afterwards.
    void Close();
    bool IsClosed() const { return closed_; }

private:
    std::unique_ptr<Page> page_;
    MasterList masters_;
    bool closed_ = false;
};

// The printing behind Document::Print, installed once by the Qt layer.
using PrintHook = std::function<void(Document&)>;
void SetPrintHook(PrintHook hook);
const PrintHook& GetPrintHook();

}  // namespace drawing
