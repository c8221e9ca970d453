/*
 * Cell handle operations: each method resolves owner_ through Owner, which throws Error for an
 * empty handle and ShapeGone for a deleted shape, then passes the shape and the cell name to the
 * detail read and write functions. CellAccess is the befriended bridge that lets detail code build
 * a Cell and get its shape back without a public constructor. Reads convert between the two kinds:
 * a text cell answers ResultIU only when its text parses as a number, and a numeric cell answers
 * ResultStr as formatted text.
 */
#include "platform/drawing/Cell.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/PageImpl.h"
#include "platform/drawing/Shape.h"


namespace drawing {

using detail::CellValue;
using detail::ShapeImpl;

struct CellAccess {
    static Cell Make(std::shared_ptr<ShapeImpl> owner, std::string name) {
        return Cell(std::move(owner), std::move(name));
    }
    static const std::shared_ptr<ShapeImpl>& Owner(const Cell& c) { return c.owner_; }
};

namespace detail {
Cell MakeCell(std::shared_ptr<ShapeImpl> impl, std::string name) {
    return CellAccess::Make(std::move(impl), std::move(name));
}
std::shared_ptr<ShapeImpl> ImplOf(const Cell& cell) { return CellAccess::Owner(cell); }
}  // namespace detail

namespace {

ShapeImpl& Owner(const std::shared_ptr<ShapeImpl>& p) {
    if (!p) throw Error("The cell handle names no cell.");
    if (!p->Alive()) throw ShapeGone("The shape was deleted.");
    return *p;
}

}  // namespace

drawing::Shape Cell::Shape() const {
    // Owner is called only for its checks, so a dead or empty handle throws here instead of
    // yielding a Shape around a gone owner.
    Owner(owner_);
    return detail::MakeShape(owner_);
}

double Cell::ResultIU() const {
    CellValue v = detail::ReadCell(Owner(owner_), name_);
    if (!v.isText) return v.num;
    double d = 0;
    if (!detail::ParseNumber(v.text, d))
        throw Error("The cell \"" + name_ + "\" holds the text \"" + v.text + "\", not a number.");
    return d;
}

double Cell::ResultIUOr(double fallback) const {
    // IsValid already rules out a null owner, a deleted shape and a missing cell, so the
    // dereference and the read below do not hit those cases.
    if (!IsValid()) return fallback;
    return detail::NumberOr(detail::ReadCell(*owner_, name_), fallback);
}

void Cell::SetResultIU(double value) const {
    detail::WriteCell(Owner(owner_), name_, CellValue{value, {}, false});
}

std::string Cell::ResultStr() const {
    CellValue v = detail::ReadCell(Owner(owner_), name_);
    return v.isText ? v.text : detail::FormatNumber(v.num);
}

void Cell::SetResultStr(const std::string& text) const {
    detail::WriteCell(Owner(owner_), name_, CellValue{0, text, true});
}

void Cell::SetFormulaU(std::string_view formula) const {
    // A doubled quote inside the quotes stands for one quote: the formula "a""b" yields the text
    // a"b.
    if (formula.size() >= 2 && formula.front() == '"' && formula.back() == '"') {
        std::string text;
        std::string_view inner = formula.substr(1, formula.size() - 2);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            text += inner[i];
            if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;  // "" is one quote
        }
        SetResultStr(text);
        return;
    }
    double d = 0;
    if (!detail::ParseNumber(formula, d))
        throw Error("The formula \"" + std::string(formula) + "\" is neither a number nor a quoted text.");
    SetResultIU(d);
}

void Cell::GlueTo(const Cell& target) const {
    detail::GlueCell(Owner(owner_), name_, Owner(target.owner_), target.name_);
}

bool Cell::IsValid() const { return owner_ && owner_->Alive() && detail::HasCell(*owner_, name_); }

}  // namespace drawing
