#pragma once

#include "dizaver/kxwebviewjscontext.h"

#include <QHash>
#include <QObject>
#include <QPointer>

/// An object that pages can call. Its page calls are exactly its public slots that take one KxWebViewJSContext&;
/// a slot of a derived class hides the base's slot of the same name.
class KxWebViewJSApiHandler : public QObject
{
    Q_OBJECT

public:
    explicit KxWebViewJSApiHandler(QObject *parent = nullptr);

    /// Makes the handler's slots callable as "<name>.<slot>", in place of any earlier handler of that name.
    /// The handler stays with its QObject parent and may stand under several names.
    void setHandler(const QString &name, KxWebViewJSApiHandler *handler);
    /// The sub-handler of that name ("common.account") or the one that serves that method ("common.account.logout").
    KxWebViewJSApiHandler *findHandler(const QString &name) const;

    /// Runs a page call, which may destroy this object. An unknown method gets an error as its result.
    void dispatch(const QString &method, KxWebViewJSContext &context);

    /// The first element of "params" as a map. With acceptJsonText it may also be the text of a JSON object.
    static QVariantMap parseContextArgs(const KxWebViewJSContext &context, bool acceptJsonText);

private:
    QHash<QString, QPointer<KxWebViewJSApiHandler>> m_handlers;
};
