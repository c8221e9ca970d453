/*
 * Documents with one page and a table of masters found by name, plus one print hook for the whole
 * process. Hook keeps the hook in a function-local static, so SetPrintHook and GetPrintHook share
 * one instance built on first use. Print calls the hook and discards any exception it throws;
 * Close marks the document closed and closes its page.
 */
#include "platform/drawing/Document.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/PageImpl.h"

namespace drawing {

namespace {
PrintHook& Hook() {
    static PrintHook hook;
    return hook;
}
}  // namespace

void SetPrintHook(PrintHook hook) { Hook() = std::move(hook); }
const PrintHook& GetPrintHook() { return Hook(); }

const std::string& Master::Name() const { return Data().name; }

// An empty handle, such as a default-constructed Master, fails here rather than dereferencing
// null.
const detail::MasterData& Master::Data() const {
    if (!data_) throw Error("The master handle names no master.");
    return *data_;
}

Document::Document(MasterList masters)
    : page_(std::make_unique<Page>(*this)), masters_(std::move(masters)) {}

Document::~Document() = default;

Page& Document::ActivePage() { return *page_; }

// Only index 1 exists; any other index, including 0, fails.
Page& Document::Pages(int index) {
    if (index != 1) throw Error("The document has no page " + std::to_string(index) + ".");
    return *page_;
}

Master Document::Masters(std::string_view name) const {
    // A linear scan with exact, case-sensitive comparison; the first row with the name wins.
    for (const auto& m : masters_)
        if (m->name == name) return Master(m);
    throw Error("The drawing has no master \"" + std::string(name) + "\".");
}

int Document::MasterCount() const { return static_cast<int>(masters_.size()); }

std::vector<std::string> Document::MasterNames() const {
    std::vector<std::string> names;
    for (const auto& m : masters_) names.push_back(m->name);
    return names;
}

void Document::Print() {
    const PrintHook& hook = GetPrintHook();
    if (!hook) return;
    try {
        hook(*this);
    } catch (...) {
        // Print reports nothing to its caller.
    }
}

void Document::Close() {
    closed_ = true;
    page_->Close();
}

}  // namespace drawing
