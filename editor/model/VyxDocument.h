#pragma once
// VyxDocument: a whole model: its schemes with their symbols, the thing records, the two id
// counters, the internal clipboard and the pending request for the next scheme window.
//
// For the file code: DeleteContents() empties it; schemes are appended with
// AppendScheme(make_unique<VIEW_DATA>()) and things with AddThing(make_unique<CBaseFigure>());
// the counters are the public fields nextSchemeId and nextId. Before writing call
// PrepareGeometry() so that a document saved undrawn is saved as drawing leaves it. After
// reading, Convert15Instances (1.5 only) and RelinkObjects run per scheme (ViewData.h).
#include "editor/model/BaseFigure.h"
#include "editor/model/TextEncoding.h"
#include "editor/model/ViewData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vyx {

struct AppSettings;
class SchemeView;

struct PendingRequest {
    std::int32_t parentSchemeId = 1;
    std::int32_t reopenSchemeId = -1;  // -1 first window, 0 a new scheme, else that scheme
    std::int32_t ownerThingId = 0;
    CBaseFigure* thing = nullptr;
    std::int32_t kind = 0;  // ScalingKind
};

class VyxDocument {
public:
    // The application whose settings the document reads; App() when none is given.
    explicit VyxDocument(AppSettings* app = nullptr);
    ~VyxDocument();
    VyxDocument(const VyxDocument&) = delete;
    VyxDocument& operator=(const VyxDocument&) = delete;

    AppSettings& app() const { return *app_; }

    // --- schemes ---
    std::int32_t AddScheme(SchemeView* view, std::int32_t parentSchemeId);
    VIEW_DATA* AppendScheme(std::unique_ptr<VIEW_DATA> scheme);  // as read from a file
    int GetSchemeCount() const { return static_cast<int>(schemes.size()); }
    std::int32_t GetFirstSchemeId() const;  // 0 when there is none
    bool SetSchemeView(std::int32_t schemeId, SchemeView* view);  // false: no such scheme
    bool SetSchemeOwner(std::int32_t schemeId, std::int32_t ownerThingId);
    SchemeView* FindSchemeView(std::int32_t schemeId) const;  // none: closed or missing
    std::int32_t GetParentScheme(std::int32_t schemeId) const;  // 0 when missing
    VIEW_DATA* FindScheme(std::int32_t schemeId) const;  // none when missing
    VIEW_DATA* FindSchemeOfView(const SchemeView* view) const;

    // --- symbols of a view's scheme ---
    Figure* AddFigure(SchemeView* view, std::unique_ptr<Figure> symbol);  // none: no scheme
    Figure* GetFigure(SchemeView* view, int index) const;
    Figure* FindFigureById(SchemeView* view, std::int32_t figureId) const;
    int GetFigureCount(SchemeView* view) const;

    // --- thing records ---
    CBaseFigure* AddThing(std::unique_ptr<CBaseFigure> thing);
    // A new record for a new thing symbol: owning scheme = the current view's scheme.
    CBaseFigure* NewThing(std::int32_t creatingFigureId, std::int32_t thingId,
                          const std::string& name);
    CBaseFigure* FindThing(std::int32_t thingId) const;  // none when missing
    std::int32_t GetThingSubScheme(const CBaseFigure& thing, std::int32_t kind) const;
    static const char* GetScalingKindName(std::int32_t kind);  // none outside 1 to 3
    std::int32_t TakeNextId() { return nextId++; }

    // --- edit commands, on the scheme of the application's current view ---
    void OnEditDelete();
    void OnEditRemoveLastDraw();
    void OnEditDeleteAll();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void CopySelection();
    bool CanCopy() const;   // the current view's selection is not empty
    bool CanPaste() const;  // the clipboard is not empty

    // Empties schemes and things; counters, pending request and clipboard stay.
    void DeleteContents();
    // What drawing changes, for every scheme, in a fixed order that drawing itself
    // reaches: things first (pen width of refined things, instance placement), then links,
    // then XOR arcs.
    void PrepareGeometry();
    void PrepareGeometry(VIEW_DATA& scheme);

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    void UpdateAllViews();  // asks every open scheme window to repaint

    // --- fields, in declaration order ---
    std::vector<std::unique_ptr<CBaseFigure>> things;
    std::vector<std::unique_ptr<Figure>> clipboard;
    std::vector<std::unique_ptr<VIEW_DATA>> schemes;
    std::int32_t nextSchemeId = 1;
    std::int32_t nextId = 1;
    PendingRequest pending;
    // How its strings are stored, decided once when it is read (StringEncoding): a string
    // of an 8-bit document that happens to form UTF-8 is still 8-bit text.
    TextEncoding textEncoding = TextEncoding::Utf8;

private:
    // Where each thing id's first record stands in `things`, brought up to date as records
    // are added, so that finding a thing does not walk every record for every symbol.
    void IndexThings() const;
    mutable std::unordered_map<std::int32_t, std::size_t> thingAt_;
    mutable std::size_t thingsIndexed_ = 0;

    VIEW_DATA* CurrentScheme() const;
    SchemeView* CurrentView() const;
    AppSettings* app_;
    bool modified_ = false;
};

// Removes a symbol from its scheme as Delete does (detached, released from object or
// instance list, out of the view's selection) and destroys it.
void RemoveSymbol(VyxDocument& doc, VIEW_DATA& scheme, Figure* symbol);
// Removes every link of the scheme that lost an end, and the XOR arcs that lose theirs in
// turn. Answers how many went.
int RemoveBrokenLinks(VyxDocument& doc, VIEW_DATA& scheme);

}  // namespace vyx
