#pragma once
// Keeps the property dialogs from outliving what they edit: a dialog closes, as Cancel does,
// when its shape is deleted, when the window of its page is unloaded (by tiling too) and
// when the system is closed, so that no Accept is left that could do nothing.
namespace drawing {
class Page;
class Shape;
}  // namespace drawing

namespace propertydialogs {

// Before a shape goes: closes the dialog opened for it.
void CloseForShape(const drawing::Shape& shape);
// Before a page goes: closes the dialogs opened for its shapes.
void CloseForPage(const drawing::Page& page);
// Closes every open property dialog.
void CloseAll();

}  // namespace propertydialogs
