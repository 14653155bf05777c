#pragma once

#include "hullkit/kquickhelpshadowbutton.h"
#include "hullkit/kxquickhelpbarcontainer.h"
#include "standin/charts/chart.h"

#include <QMap>

class KCommand;

namespace standin {

class DocumentView;
class MainWindow;

/// The buttons beside the selected chart: its styles, and the store's templates for its kind of chart.
/// A button is named after its command, and made when it is first needed.
class QuickHelpBar : public KxQuickHelpBarContainer
{
    Q_OBJECT

public:
    QuickHelpBar(MainWindow *window, DocumentView *view);

    /// Brings the buttons up to date with the selection.
    void refresh();

private:
    QStringList commandNames(charts::Kind kind) const;
    KQuickHelpShadowButton *createButton(const QString &commandName);
    void place();

    MainWindow *const m_window;
    DocumentView *const m_view;
    QMap<QString, KQuickHelpShadowButton *> m_buttons;
    /// The shape that the buttons are for; 0 without any.
    int m_shapeId = 0;
};

} // namespace standin
