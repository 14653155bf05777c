#pragma once

#include "dizaver/klitewidget.h"
#include "widgets/controls/kxliteradioitem.h"

#include <QList>

class QBoxLayout;

/// A row of text buttons of which at most one is selected; it owns them. currentIndexChanged() follows a click on
/// another item, and every setCurrentIndex(), even with the current index or one outside the row.
class KxLiteRadioGroup : public KLiteWidget
{
    Q_OBJECT

public:
    explicit KxLiteRadioGroup(QWidget *parent = nullptr);

    /// The probe name, when there is one, lets UI automation find the item.
    virtual KxLiteRadioItem *addItem(const QString &text, const QVariant &data, const QString &probeName = QString());
    /// Null without a selection.
    KxLiteRadioItem *currentItem() const;

signals:
    void currentIndexChanged(int index);

public slots:
    void setCurrentIndex(int index);

private slots:
    void onButtonClicked();

private:
    int m_currentIndex = -1;
    QBoxLayout *m_layout = nullptr;
    QList<KxLiteRadioItem *> m_items;
};
