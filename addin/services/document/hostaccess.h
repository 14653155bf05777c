#pragma once

#include "zmo/presentation.h"

#include <QString>

class IKApplication;
class IKCoreObject;
class IKDocument;
class IKSelection;
class IKShape;
class IKShapeRange;
class IKView;
class KCommand;
class KxMainWindow;

// The way to the host's commands and its object model. A missing host object gives null, false or E_FAIL, and a null
// argument E_INVALIDARG. What is returned belongs to the host; an out parameter carries a reference for the caller.

/// Creates a command by its factory name and adds it to the window under commandName.
KCommand *addCommandToWindow(KxMainWindow *window, const QString &factoryName, const QString &commandName);
KCommand *findCommandInWindow(KxMainWindow *window, const QString &name);
KCommand *findCommandInCurrentWindow(const QString &name);

IKApplication *coreApplication();
IKDocument *activeDocument();
IKCoreObject *activeCoreObject();
IKView *activeView();
IKSelection *activeSelection();

HRESULT selectionShapeRange(IKSelection *selection, IKShapeRange **range);
/// Fails, and leaves shape as it was, unless exactly one shape is selected.
HRESULT getSingleSelectedShape(IKSelection *selection, IKShape **shape);

/// Whether the document is still open. Safe to ask of a document that is gone.
bool isUsableDocument(IKDocument *document);
bool isOrvDocument(IKDocument *document);
bool isQelDocument(IKDocument *document);
bool isVyxDocument(IKDocument *document);

HRESULT activePresentationView(IKApplication *application, IUnknown **view);
/// The last of the selected slides.
HRESULT currentSlide(ISlide **slide);
/// False outside the presentation app.
bool activeViewKind(PresentationViewKind &kind);
/// Whether a presentation is shown in its normal view.
bool isNormalView();
