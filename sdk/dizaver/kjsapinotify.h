#pragma once

#include <QObject>
#include <QVariant>

/// The way back from a plug-in service to the page that called it. A service that answers later keeps a QPointer.
class KJsApiNotify : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QWidget *hostWidget() const = 0;
    virtual QString name() const = 0;
    /// Calls a page function with the JSON text of the value.
    virtual void onResult(const QString &callback, const QVariant &value) = 0;
    /// Calls a page function with the text as it is.
    virtual void onCallback(const QString &callback, const QString &text) = 0;
};
