#pragma once
// The dialog a text edit of a page shape opens: the tag and cardinality dialog for links
// and some pipes, the shape values and properties dialog for things and states. The
// dialogs register themselves as the opener; with none registered the text edit only sets
// gObjOrigin.
#include <functional>

namespace drawing { class Shape; }

enum class TextEditDialog { None, ConnectorText, TextPlacement };

// Which dialog the text edit of this shape opens, by the shape's type and, for a pipe, the
// shapes at its ends.
TextEditDialog TextEditDialogFor(const drawing::Shape& shape);

// Opens a dialog for gObjOrigin; replaced by the dialogs' code.
using TextEditDialogOpener = std::function<void(TextEditDialog)>;
void SetTextEditDialogOpener(TextEditDialogOpener opener);
