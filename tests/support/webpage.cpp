#include "support/webpage.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kxcommonwebwidget.h"
#include "support/pointer.h"
#include "support/wait.h"

#include <QDeadlineTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

constexpr int patience = 60'000;

static QString literal(const QVariant &value)
{
    return JsonHelper::convertVariantToString(value);
}

static dizaver::KxCommonWebWidget *findWebWidget(QWidget *widget)
{
    if (auto *web = qobject_cast<dizaver::KxCommonWebWidget *>(widget); web || !widget)
        return web;
    const auto candidates = widget->findChildren<dizaver::KxCommonWebWidget *>();
    for (dizaver::KxCommonWebWidget *candidate : candidates) {
        if (candidate->isVisibleTo(widget))
            return candidate;
    }
    return candidates.value(0);
}

/// Invalid when the page goes away first.
static QVariant runAndWait(QWebEnginePage *page, const QString &script)
{
    const QPointer guard(page);
    const auto outcome = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [outcome](const QVariant &value) { *outcome = value; });
    EXPECT_TRUE(waitUntil([&] { return outcome->has_value() || !guard; }));
    return outcome->value_or(QVariant());
}

WebPage::WebPage(QWidget *widget)
    : m_widget(widget)
{}

QWebEnginePage *WebPage::loadedPage() const
{
    dizaver::KxCommonWebWidget *web = nullptr;
    const auto settled = [&] {
        web = findWebWidget(m_widget);
        return !m_widget || (web && web->isLoadFinished());
    };
    if (!::waitUntil(settled) || !web) {
        if (m_widget)
            ADD_FAILURE() << "There is no loaded page";
        return nullptr;
    }
    return web->webViewContainer()->findChild<QWebEngineView *>()->page();
}

QVariant WebPage::evaluate(const QString &script) const
{
    static int lastId = 0;
    const QString slot = QString("window.testOutcome%1").arg(++lastId);
    run(QString("new Promise(resolve => resolve((0, eval)(%2))).then(value => %1 = JSON.stringify({value}),"
                " error => %1 = JSON.stringify({error: String(error)})); 0")
            .arg(slot, literal(script)));

    const QDeadlineTimer deadline(patience);
    while (QWebEnginePage *page = deadline.hasExpired() ? nullptr : loadedPage()) {
        const QString text = runAndWait(page, slot).toString();
        if (text.isEmpty())
            continue;
        const QVariantMap outcome = JsonHelper::convertStringToQJson(text).toVariantMap();
        EXPECT_FALSE(outcome.contains("error")) << qPrintable(script) << ": " << qPrintable(text);
        return outcome["value"];
    }
    if (m_widget)
        ADD_FAILURE() << "No outcome of " << qPrintable(script);
    return {};
}

void WebPage::run(const QString &script) const
{
    if (QWebEnginePage *page = loadedPage())
        page->runJavaScript(script);
}

bool WebPage::waitUntil(const QString &expression) const
{
    const QString script = QString("(() => { try { return !!(%1); } catch { return false; } })()").arg(expression);
    const QDeadlineTimer deadline(patience);
    while (QWebEnginePage *page = deadline.hasExpired() ? nullptr : loadedPage()) {
        if (runAndWait(page, script).toBool())
            return true;
    }
    ADD_FAILURE() << "Never true: " << qPrintable(expression);
    return false;
}

bool WebPage::click(const QString &selector) const
{
    const QString element = QString("document.querySelector(%1)").arg(literal(selector));
    if (!waitUntil(element))
        return false;
    run(element + ".click()");
    return true;
}

std::optional<QPoint> WebPage::hover(const QString &selector) const
{
    const QString element = QString("document.querySelector(%1)").arg(literal(selector));
    const QString locate = QString(R"((element => {
        element?.scrollIntoView({block: 'nearest'});
        const box = element?.getBoundingClientRect();
        return box && {x: box.x + box.width / 2, y: box.y + box.height / 2, hovered: element.matches(':hover')};
    })(%1))")
                               .arg(element);

    // The browser drops input until it has drawn the page, and the element may still move.
    std::optional<QPoint> pointer;
    const QDeadlineTimer deadline(patience);
    while (QWebEnginePage *page = deadline.hasExpired() ? nullptr : loadedPage()) {
        const QVariantMap found = runAndWait(page, locate).toMap();
        if (found.isEmpty())
            continue;
        const QPoint centre(found["x"].toInt(), found["y"].toInt());
        if (found["hovered"].toBool() && pointer == centre)
            return pointer;
        movePointer(page->view(), centre + QPoint(1, 0));
        movePointer(page->view(), centre);
        pointer = centre;
    }
    ADD_FAILURE() << "The mouse does not reach " << qPrintable(selector);
    return std::nullopt;
}

bool WebPage::pointAt(const QString &selector) const
{
    return hover(selector).has_value();
}

bool WebPage::clickWithMouse(const QString &selector) const
{
    const std::optional<QPoint> pointer = hover(selector);
    if (pointer)
        clickPointer(loadedPage()->view(), *pointer);
    return pointer.has_value();
}

QVariantMap WebPage::call(const QString &method, const QVariantMap &arguments, const QString &callback) const
{
    return evaluate(callScript(method, arguments, callback)).toMap();
}

QString WebPage::callScript(const QString &method, const QVariantMap &arguments, const QString &callback)
{
    const QVariantMap call{{"callback", callback}, {"params", QVariantList{arguments}}};
    return QString("plotbay.call(%1, %2)").arg(literal(method), literal(call));
}

void WebPage::listen(const QString &function) const
{
    evaluate(QString(R"({
        const heard = window.testHeard = window.testHeard || {}, own = window[%1];
        if (!heard[%1])
            window[%1] = text => { heard[%1].push(text); own && own(text); };
        heard[%1] = [];
    })")
                 .arg(literal(function)));
}

QString WebPage::nextText(const QString &function) const
{
    const QString calls = QString("testHeard[%1]").arg(literal(function));
    return waitUntil(calls + ".length") ? evaluate(calls + ".shift()").toString() : QString();
}

QVariantMap WebPage::nextJson(const QString &function) const
{
    return JsonHelper::convertStringToQJson(nextText(function)).toVariantMap();
}

QStringList WebPage::takeTexts(const QString &function) const
{
    // The answer to a call travels behind everything that the host has sent before.
    return evaluate(QString("plotbay.call('').then(() => testHeard[%1].splice(0))").arg(literal(function)))
        .toStringList();
}

qint64 WebPage::rendererProcess() const
{
    const QWebEnginePage *page = loadedPage();
    return page ? page->renderProcessPid() : 0;
}
