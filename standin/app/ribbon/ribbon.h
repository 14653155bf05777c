#pragma once

#include "dizaver/klitewidget.h"

#include <QPointer>

class KLiteButton;
class KPopupWidget;
class QBoxLayout;

namespace standin {

class MainWindow;

/// The two rows of controls at the window's top. A button is named after its command.
class Ribbon : public KLiteWidget
{
    Q_OBJECT

public:
    explicit Ribbon(MainWindow *window);

private:
    QBoxLayout *createTopRow();
    QBoxLayout *createToolRow();
    QLayout *createQuickInsertButtons();
    QWidget *createStyleGallery();
    KLiteButton *createCommandButton(const QString &name);
    KLiteButton *createAccountButton();
    KLiteButton *createOptionsButton();

    void openQuickInsert(const KLiteButton *button, const QString &category);
    void openStyles(const QWidget *gallery);
    /// Makes it the ribbon's one drop-down, which lasts until it hides.
    void adoptPopup(KPopupWidget *popup);

    MainWindow *const m_window;
    QPointer<KPopupWidget> m_popup;
};

} // namespace standin
