#pragma once

#include <QTabBar>

namespace standin {

class Document;

/// One tab for each sheet or slide that is not hidden.
class PageTabs : public QTabBar
{
public:
    explicit PageTabs(Document *document, QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    Document *const m_document;
    /// The page and its name, by tab.
    QVector<QPair<int, QString>> m_pages;
};

} // namespace standin
