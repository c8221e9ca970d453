/*
 * Builds sample documents for the archive tests through the model's own constructors, so saved
 * files come from real symbols rather than hand-written bytes. The local add helper hands a
 * symbol's ownership to a scheme and gives back a raw pointer to keep wiring it up. The local link
 * helper joins two figures at numbered connection points and attaches both ends. FillRich and
 * FillLarge each open a new top scheme and fill it, FillRich with one of each stored symbol class
 * plus a blow-up scheme, FillLarge with rows up to a symbol count.
 */
#include "SampleDocs.h"

#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/model/VyxObj.h"

#include <memory>
#include <string>

namespace samples {

using namespace vyx;

namespace {

// The raw pointer is taken before the move because the unique_ptr is empty afterwards; it stays
// usable only as long as the scheme keeps the symbol.
template <class T>
T* add(VIEW_DATA& scheme, std::unique_ptr<T> symbol) {
    T* raw = symbol.get();
    scheme.Append(std::move(symbol));
    return raw;
}

// Both ends are Figure*, so a link can join other links (the XOR arc below does). The start and
// end indices pick the connection points and are also passed on to the constructor a second time.
CLink* link(VyxDocument& doc, VIEW_DATA& scheme, Figure* from, Figure* to, FigureType type,
            std::int32_t startIndex, std::int32_t endIndex, std::int32_t routing = Direct) {
    auto made = std::make_unique<CLink>(from->ConnectionPoint(startIndex),
                                        to->ConnectionPoint(endIndex), startIndex, endIndex,
                                        startIndex, endIndex, routing,
                                        DefaultParams(doc.app(), type), &doc);
    made->type = type;
    // AttachEnds records the link on both figures, which is what lets deleting either end find and
    // take the link.
    made->AttachEnds(from, to);
    return add(scheme, std::move(made));
}

}  // namespace

void FillRich(VyxDocument& doc, bool longTexts) {
    const AppSettings& app = doc.app();
    // The returned scheme is dereferenced at once, so AddScheme must succeed for these samples.
    VIEW_DATA& top = *doc.FindScheme(doc.AddScheme(nullptr, 1));

    auto* object = add(top, std::make_unique<CVyxObj>(100, 100, "Water",
                                                      DefaultParams(app, FigureType::Object), doc));
    object->SetBounds(100, 100, 400, 300);  // instances at whole percentages
    auto* process = add(top, std::make_unique<CProcess>(600, 100, "Boiling",
                                                        DefaultParams(app, FigureType::Process), doc));
    auto* hot = add(top, std::make_unique<CInstance>(130, 180, "hot",
                                                     DefaultParams(app, FigureType::Instance), doc));
    auto* cold = add(top, std::make_unique<CInstance>(250, 180, "cold",
                                                      DefaultParams(app, FigureType::Instance), doc));
    object->AddInstance(hot);
    object->AddInstance(cold);
    // Runs after both instances are added and after SetBounds, so the two are spread within the
    // final bounds.
    object->DistributeInstances();

    add(top, std::make_unique<CLabel>(50, 500, std::string(longTexts ? 300 : 5, 'L'), DefaultParams(app, FigureType::Label)));
    const FigureType triangleTypes[5] = {FigureType::Generalization, FigureType::Aggregation,
                                         FigureType::Fractalization, FigureType::SelectiveInheritance,
                                         FigureType::Characterization};
    Figure* triangles[5];
    // The x step of 60 puts the five triangles at 100, 160, 220, 280 and 340, all at y 400.
    for (int k = 0; k < 5; ++k) {
        const std::int32_t x = 100 + 60 * k;
        FigureParams p = DefaultParams(app, triangleTypes[k]);
        std::unique_ptr<CRelation> t;
        // Each index builds the subclass for the matching entry of triangleTypes; the type field
        // is then set explicitly as well.
        switch (k) {
        case 0: t = std::make_unique<CRelation>(x, 400, p, doc); break;
        case 1: t = std::make_unique<CRelaAgre>(x, 400, p, doc); break;
        case 2: t = std::make_unique<CRelaFrac>(x, 400, p, doc); break;
        case 3: t = std::make_unique<CRelaMultIn>(x, 400, p, doc); break;
        default: t = std::make_unique<CRelaChar>(x, 400, p, doc); break;
        }
        t->type = triangleTypes[k];
        triangles[k] = add(top, std::move(t));
    }
    auto* agent = link(doc, top, object, process, FigureType::Agent, 1, 3);
    agent->name = "handles";
    link(doc, top, object, triangles[1], FigureType::RelationLink, 2, 0, Auto);
    auto* e1 = link(doc, top, process, hot, FigureType::Effect, 2, 1);
    auto* e2 = link(doc, top, process, cold, FigureType::Effect, 2, 0);
    // Joins the two effect links to each other, so e1 and e2 must exist before this call.
    link(doc, top, e1, e2, FigureType::XorArc, 0, 0);

    // The texts go on the thing record found by thingId, not on the symbol.
    CBaseFigure* water = doc.FindThing(object->thingId);
    water->attributes = "temperature";
    water->parts = "H2O";
    water->services = "wet";
    water->specializations = "ice";
    water->comments = std::string(longTexts ? 0xFFFE : 3, 'c');
    CBaseFigure* boiling = doc.FindThing(process->thingId);

    // Both directions are set: the scheme's owner is the process's thing, and that thing's
    // blowUpSchemeId points back at the scheme.
    const std::int32_t sub = doc.AddScheme(nullptr, top.schemeId);
    doc.SetSchemeOwner(sub, process->thingId);
    boiling->blowUpSchemeId = sub;
    // The copy gets a size factor and marker different from the original, so the blow-up symbol is
    // distinguishable from it.
    auto copy = process->Clone(nullptr);
    copy->sizeFactor = 5;
    copy->marker = 1;
    doc.FindScheme(sub)->Append(std::move(copy));
}

void FillLarge(VyxDocument& doc, int symbols) {
    const AppSettings& app = doc.app();
    VIEW_DATA& top = *doc.FindScheme(doc.AddScheme(nullptr, 1));
    int made = 0;
    // Each k adds an object, then a process, then a link, each only while made < symbols. With
    // symbols = 5: k = 0 adds object, process and link (3), k = 1 adds object and process (5), and
    // the loop stops.
    for (int k = 0; made < symbols; ++k) {
        // Twenty columns 80 apart; row k / 20 is 40 lower, so k = 20 starts the second row at x
        // 20, y 60.
        const std::int32_t x = 20 + (k % 20) * 80;
        const std::int32_t y = 20 + (k / 20) * 40;
        auto* object = add(top, std::make_unique<CVyxObj>(x, y, "Object " + std::to_string(k),
                                                          DefaultParams(app, FigureType::Object), doc));
        ++made;
        if (made < symbols) {
            auto* process = add(top, std::make_unique<CProcess>(
                                         x + 40, y + 20, "Process " + std::to_string(k),
                                         DefaultParams(app, FigureType::Process), doc));
            ++made;
            if (made < symbols) {
                link(doc, top, process, object, FigureType::Effect, 3, 1);
                ++made;
            }
        }
    }
}

}  // namespace samples
