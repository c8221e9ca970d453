#pragma once
// The dialog a text edit of a page shape opens: the tag and cardinality dialog for links
// and some pipes, the shape values and properties dialog for things and states. The
// dialogs register themselves as the opener; with none registered the text edit opens
// nothing.
#include <functional>

namespace drawing { class Shape; }

enum class TextEditDialog { None, ConnectorText, TextPlacement };

// Which dialog the text edit of this shape opens, by the shape's type and, for a pipe, the
// shapes at its ends.
TextEditDialog TextEditDialogFor(const drawing::Shape& shape);

// Opens the dialog for the shape whose text is edited; replaced by the dialogs' code.
using TextEditDialogOpener = std::function<void(TextEditDialog, const drawing::Shape&)>;
void SetTextEditDialogOpener(TextEditDialogOpener opener);
