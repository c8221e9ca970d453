/*
 * Gives every test a freshly reset application, a document and one SchemeView bound to scheme -1,
 * then builds symbols through the document so each one gets its ids and lands in that view's
 * scheme. The builders share one path: params() takes the type's defaults from App() with a chosen
 * size factor, and add() hands the figure to the document. link() creates a link at its ends'
 * connection points, attaches it to both symbols and only then adds it.
 */
#pragma once
// A document with one open scheme window, fresh settings, and builders for its symbols.
#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"

#include <gtest/gtest.h>
#include <memory>

class ModelFixture : public ::testing::Test {
protected:
    ModelFixture() {
        // Application state is reset before the view exists, so settings changed by one test do
        // not carry into the next.
        vyx::ResetApp();
        view = std::make_unique<vyx::SchemeView>(&doc);
        view->BindToScheme(-1);
    }

    vyx::VIEW_DATA& scheme() { return *doc.FindSchemeOfView(view.get()); }
    // The size factor defaults to 3; the instance and triangle builders rely on this, and
    // instances pass 1 instead.
    vyx::FigureParams params(vyx::FigureType t, std::int32_t factor = 3) {
        vyx::FigureParams p = vyx::DefaultParams(vyx::App(), t);
        p.sizeFactor = factor;
        return p;
    }
    template <class T>
    T* add(std::unique_ptr<T> f) {
        // AddFigure takes ownership and returns a base pointer; the cast back to T holds because
        // it is the figure that was just passed in.
        return static_cast<T*>(doc.AddFigure(view.get(), std::move(f)));
    }
    vyx::CVyxObj* object(int x, int y, const char* name = "A") {
        return add(std::make_unique<vyx::CVyxObj>(x, y, name, params(vyx::FigureType::Object), doc));
    }
    vyx::CProcess* process(int x, int y, const char* name = "P") {
        return add(std::make_unique<vyx::CProcess>(x, y, name, params(vyx::FigureType::Process), doc));
    }
    vyx::CInstance* instanceIn(vyx::CVyxObj* o, int x, int y, const char* name = "i") {
        // The instance is added first, then parented and laid out, so DistributeInstances already
        // counts it among the object's instances.
        auto* i = add(std::make_unique<vyx::CInstance>(x, y, name, params(vyx::FigureType::Instance, 1), doc));
        o->AddInstance(i);
        o->DistributeInstances();
        return i;
    }
    vyx::CRelation* triangle(int x, int y) {
        return add(std::make_unique<vyx::CRelation>(x, y, params(vyx::FigureType::Generalization), doc));
    }
    // A link between two symbols, fixed at the given points (12: floating).
    vyx::CLink* link(vyx::Figure* s, vyx::Figure* e, vyx::FigureType t, int sPick = 12,
                     int ePick = 12, int routing = vyx::Direct) {
        // A pick of 12 still starts the end at connection point 0 but passes 12 on as the pick:
        // link(a, p, Agent) starts at points 0 and 0 with picks 12 and 12.
        const int si = sPick == 12 ? 0 : sPick, ei = ePick == 12 ? 0 : ePick;
        auto l = std::make_unique<vyx::CLink>(s->ConnectionPoint(si), e->ConnectionPoint(ei), si, ei,
                                              sPick, ePick, routing, params(t), &doc);
        l->AttachEnds(s, e);
        return add(std::move(l));
    }
    // Only the document's first scheme is counted.
    int count() const { return static_cast<int>(doc.schemes.front()->symbols.size()); }

    vyx::VyxDocument doc;
    std::unique_ptr<vyx::SchemeView> view;
};
