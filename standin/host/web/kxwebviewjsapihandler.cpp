#include "dizaver/kxwebviewjsapihandler.h"

#include <QMetaMethod>
#include <QRegularExpression>

static QMetaMethod findPageCall(const QObject *handler, const QString &name)
{
    // Anything but an identifier could pass for the start of another signature.
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern("[A-Za-z0-9_]+"));
    if (!handler || !identifier.match(name).hasMatch())
        return {};
    const QMetaObject *type = handler->metaObject();
    const QMetaMethod slot = type->method(type->indexOfSlot(name.toLatin1() + "(KxWebViewJSContext&)"));
    return slot.access() == QMetaMethod::Public ? slot : QMetaMethod();
}

KxWebViewJSApiHandler::KxWebViewJSApiHandler(QObject *parent)
    : QObject(parent)
{}

void KxWebViewJSApiHandler::setHandler(const QString &name, KxWebViewJSApiHandler *handler)
{
    m_handlers.insert(name, handler);
}

KxWebViewJSApiHandler *KxWebViewJSApiHandler::findHandler(const QString &name) const
{
    return m_handlers.value(m_handlers.contains(name) ? name : name.section('.', 0, -2));
}

void KxWebViewJSApiHandler::dispatch(const QString &method, KxWebViewJSContext &context)
{
    const int dot = method.lastIndexOf('.');
    KxWebViewJSApiHandler *handler = dot < 0 ? this : m_handlers.value(method.left(dot)).data();
    const QMetaMethod slot = findPageCall(handler, method.mid(dot + 1));
    if (!slot.isValid()) {
        context.setResultValue("callstatus", "error");
        context.setResultValue("errormsg", "unknown method");
        return;
    }
    slot.invoke(handler, Qt::DirectConnection, Q_ARG(KxWebViewJSContext &, context));
}

QVariantMap KxWebViewJSApiHandler::parseContextArgs(const KxWebViewJSContext &context, bool acceptJsonText)
{
    const QVariant first = context.getArray("params").value(0);
    if (!acceptJsonText || first.type() != QVariant::String)
        return first.toMap();
    KxWebViewJSContext inner;
    inner.parse(first.toString());
    return inner.convertToMap();
}

#include "dizaver/moc_kxwebviewjsapihandler.cpp"
