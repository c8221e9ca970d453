#pragma once
// The Qt side of a diagram window: a child window of the main window's MDI area hosting
// the page view. The diagram window's logic calls these only while an area is installed.
#include <QPointer>

#include <string>

class QMdiArea;
class QMdiSubWindow;
namespace drawing { class Page; }

namespace diagramhost {

void SetArea(QMdiArea* area);
QMdiArea* Area();

// A new child window showing `page` (which must outlive it); null without an area.
QMdiSubWindow* CreateSubWindow(drawing::Page& page, const std::string& caption);
void DestroySubWindow(QMdiSubWindow* window);
void SetTitle(QMdiSubWindow* window, const std::string& caption);
// Position and size in twips, within the MDI area.
void SetGeometry(QMdiSubWindow* window, int left, int top, int width, int height);
void SetShown(QMdiSubWindow* window, bool shown);
void SetEnabled(QMdiSubWindow* window, bool enabled);

}  // namespace diagramhost
