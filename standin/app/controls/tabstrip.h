#pragma once

#include <QWidget>

class KLiteButton;
class QButtonGroup;

namespace standin {

/// A row of flat tabs, the first of which starts as the current one.
/// activated() follows every click and every setCurrentIndex(), also for the tab that is current already.
class TabStrip : public QWidget
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent = nullptr);

    KLiteButton *addTab(const QString &objectName, const QString &text);
    int count() const;
    int currentIndex() const;
    /// Marks the tab without activating it.
    void check(int index);

public slots:
    void setCurrentIndex(int index);

signals:
    void activated(int index);

private:
    QButtonGroup *m_tabs;
};

} // namespace standin
