#pragma once
// A cell of a shape, named as the program names it ("PinX", "User.ID", "Connections.X3").
// A Cell is a cheap handle: it reads and writes the live value of its shape, and every use
// after the shape was deleted throws drawing::Error.
#include <memory>
#include <string>
#include <string_view>

namespace drawing {

class Shape;
namespace detail { struct ShapeImpl; }

class Cell {
public:
    Cell() = default;

    const std::string& Name() const { return name_; }
    // The owning shape (the page sheet "ThePage" for PageWidth and PageHeight).
    drawing::Shape Shape() const;

    // Numeric value in inches. A text cell whose text is no number fails.
    double ResultIU() const;
    // The same without failing: the fallback for a text that is no number or a cell gone.
    double ResultIUOr(double fallback) const;
    // Writes the value and raises the page's CellChanged once, also when the value stays.
    void SetResultIU(double value) const;
    // Text value; a numeric cell answers its number as text.
    std::string ResultStr() const;
    // Writes a text value (a user cell's text) and raises CellChanged.
    void SetResultStr(const std::string& text) const;
    // Formula-ish setter: a quoted text ("\"some text\"") writes a text, anything else must be
    // a number ("0.25", "-1"); bad text fails and leaves the cell as it was.
    void SetFormulaU(std::string_view formula) const;

    // Glue this cell of a link (BeginX/BeginY, EndX/EndY) or a shape's connection point
    // (Connections.X<n>/Y<n>) to a target cell: PinX (or PinY) glues dynamically to the shape
    // as a whole, Connections.X<k>/Y<k> statically to point k. Raises ConnectionsAdded.
    void GlueTo(const Cell& target) const;

    bool IsValid() const;  // the owner still exists and has this cell

private:
    friend class Shape;
    friend struct CellAccess;
    Cell(std::shared_ptr<detail::ShapeImpl> owner, std::string name)
        : owner_(std::move(owner)), name_(std::move(name)) {}
    std::shared_ptr<detail::ShapeImpl> owner_;
    std::string name_;
};

}  // namespace drawing
