#pragma once

#include <QIcon>
#include <QWidget>

class QAbstractButton;

/// The strip at the window's trailing edge, with one tab for each task pane.
class KxTaskTabbar : public QWidget
{
    Q_OBJECT

public:
    explicit KxTaskTabbar(QWidget *parent = nullptr);

    /// Adds a checkable tab named after the pane's id.
    QAbstractButton *addTab(const QString &id, const QIcon &icon, const QString &title);
};
