#pragma once

#include <QObject>
#include <QVariantMap>

/// Progress bars that float over a widget of the host. Calls with an unknown id do nothing.
class IKTilboProgressBarService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Makes a hidden bar over "parentWidget" and returns its id.
    virtual QString create(const QVariantMap &options) = 0;
    virtual void update(const QString &id, const QVariantMap &options) = 0;
    virtual void show(const QString &id) = 0;
    virtual void setText(const QString &id, const QString &text) = 0;
    virtual void close(const QString &id) = 0;

signals:
    /// A button of a bar was clicked; the stop button's action is "onStopClicked".
    void sigBarAction(const QString &id, const QString &action, const QString &text);
};
