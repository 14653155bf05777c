#include "standin/host/web/pagechannel.h"

#include "dizaver/jsonhelper.h"
#include "standin/host/core/environment.h"

namespace standin {

// A page that never comes up must not collect notifications for ever.
constexpr int maxWaitingCalls = 500;

void PageChannel::callPageFunction(const QString &function, const QString &text, bool waitForPage)
{
    if (function.isEmpty())
        return;
    if (Environment *environment = Environment::instance())
        emit environment->pageFunctionCalled(function, text);
    const QJsonObject call{{"callee", function}, {"text", text}, {"wait", waitForPage}};
    if (!m_document.isEmpty()) {
        send(call);
    } else if (waitForPage) {
        m_waitingCalls.enqueue(call);
        if (m_waitingCalls.size() > maxWaitingCalls)
            m_waitingCalls.dequeue();
    }
}

void PageChannel::setAppearance(const QJsonObject &appearance)
{
    if (m_appearance == appearance)
        return;
    m_appearance = appearance;
    if (!m_document.isEmpty())
        send({{"appearance", m_appearance}});
}

void PageChannel::attach(const QString &document)
{
    m_document = document;
    send({{"appearance", m_appearance}});
    while (!m_waitingCalls.isEmpty())
        send(m_waitingCalls.dequeue());
}

void PageChannel::detach(const QString &document)
{
    if (document == m_document)
        forgetDocument();
}

void PageChannel::setRequest(const QString &text)
{
    // We are inside the browser's own event handling here, where a modal dialog would freeze every page and
    // closing this one would crash.
    QMetaObject::invokeMethod(
        this, [this, text] { answer(text); }, Qt::QueuedConnection);
}

void PageChannel::answer(const QString &text)
{
    if (!m_target)
        return;
    const QJsonObject request = JsonHelper::convertStringToQJson(text);
    KxWebViewJSContext context;
    context.parse(request["call"].toString());

    const QPointer guard(this);
    const QString method = request["method"].toString();
    m_target->dispatch(method, context);
    const QJsonObject result = QJsonObject::fromVariantMap(context.result());
    if (Environment *environment = Environment::instance())
        emit environment->pageCalled(method, request["call"].toString(), JsonHelper::convertQJsonToString(result));
    if (guard)
        send({{"id", request["id"]}, {"result", result}});
}

void PageChannel::send(const QJsonObject &object)
{
    emit message(JsonHelper::convertQJsonToString(object));
}

} // namespace standin

#include "moc_pagechannel.cpp"
