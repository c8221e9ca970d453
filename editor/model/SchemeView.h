#pragma once
// The headless side of a scheme window: the document and scheme it shows and its selection
// list. The Qt view derives from it and overrides the hooks to paint; the document's
// commands and the tests use it as it is.
#include <cstdint>
#include <vector>

namespace vyx {

class Figure;
class VyxDocument;

class SchemeView {
public:
    explicit SchemeView(VyxDocument* doc = nullptr) : document_(doc) {}
    // Unbinds itself: its scheme counts as closed, and when it is the current view the
    // application forgets it and its document as current.
    virtual ~SchemeView();
    SchemeView(const SchemeView&) = delete;
    SchemeView& operator=(const SchemeView&) = delete;

    VyxDocument* GetDocument() const { return document_; }
    std::int32_t SchemeId() const { return schemeId_; }
    void SetSchemeId(std::int32_t id) { schemeId_ = id; }
    // Binds to a scheme of the document (or adds the first scheme of an empty document)
    // and becomes the application's current view. Answers the scheme id.
    std::int32_t BindToScheme(std::int32_t schemeId);
    // Makes this view the application's current view and its document the current one.
    void Activate();

    const std::vector<Figure*>& Selection() const { return selection_; }
    // Appends to the selection and sets the symbol's flag.
    virtual void Select(Figure* symbol);
    // With a symbol: clears its flag and takes it out of the selection. With none: the same
    // for the whole selection.
    virtual void Deselect(Figure* symbol);
    // Appends to the selection list only (the flag stays 0), as Paste does.
    void AppendToSelectionList(Figure* symbol) { selection_.push_back(symbol); }

    // The document is about to destroy a symbol of this view's scheme (none: all of them):
    // nothing of the view may refer to it afterwards.
    virtual void SymbolGoing(const Figure* symbol);
    // The document is going away before the window.
    void ForgetDocument() { document_ = nullptr; selection_.clear(); }
    // Sets the routing of the selected links other than invocation links and XOR arcs,
    // then asks for a repaint.
    virtual void SetLinkStyleOfSelection(std::int32_t routing);

    // Hooks for the window; nothing here.
    virtual void Redraw() {}
    // Delete All erases each symbol as it goes.
    virtual void EraseSymbol(Figure& /*symbol*/) {}

private:
    VyxDocument* document_ = nullptr;
    std::int32_t schemeId_ = 0;
    std::vector<Figure*> selection_;
};

}  // namespace vyx
