#pragma once

#include <QObject>

class KxMainWindow;

/// Tells, once it is started, of every change of the document's selection.
class IKTilboSelectionNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

signals:
    void selectionChange(KxMainWindow *window);
};
