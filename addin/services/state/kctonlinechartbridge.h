#pragma once

#include "dizaver/kxwebviewasynjsobject.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

/// A page's request for the reminder popup.
class KCTOnlineChartShowRemindDlgEvent : public QEvent
{
public:
    static constexpr auto EventType = static_cast<Type>(1005);

    KCTOnlineChartShowRemindDlgEvent(KxWebViewAsynJSObject *page, const QString &callback)
        : QEvent(EventType)
        , page(page)
        , callback(callback)
    {}

    const QPointer<KxWebViewAsynJSObject> page;
    const QString callback;
};

/// Answers, from the event loop, the page calls that are posted to it. KxOnlineChartStyleControll::bridge() has it.
class KCTOnlineChartBridge : public QObject
{
public:
    using QObject::QObject;

    bool event(QEvent *event) override;
};
