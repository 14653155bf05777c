#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <optional>

class QWebEnginePage;

/// Runs JavaScript in the page of a web view, as one of the page's own scripts, and waits for the outcome.
/// Whatever does not come about in time fails the test.
///
///     WebPage page(view);
///     page.listen("onReply");
///     page.call("httpGet", {{"url", url}}, "onReply");
///     EXPECT_EQ(page.nextJson("onReply")["callstatus"], "ok");
class WebPage
{
public:
    /// The widget is a web widget or holds one (of several, the first visible). Its page may still be to come.
    explicit WebPage(QWidget *widget);

    /// The value of the script's last statement, awaited when it is a promise. Waits for the page to load first.
    /// Invalid, and no failure, when the widget goes away meanwhile.
    QVariant evaluate(const QString &script) const;
    /// Only starts the script: for whatever opens a modal dialog or ends the page.
    void run(const QString &script) const;
    /// Waits until the expression is truthy; one that throws is not. The page may navigate meanwhile.
    bool waitUntil(const QString &expression) const;
    /// Waits for the element and clicks it from a script.
    bool click(const QString &selector) const;
    /// Moves the mouse, from the window down, onto the element, and waits until the page has noticed.
    bool pointAt(const QString &selector) const;
    /// The same, and then clicks there: this fails for an element that is covered or out of reach.
    bool clickWithMouse(const QString &selector) const;

    /// The result object of a page call that has the arguments as its first parameter.
    QVariantMap call(const QString &method, const QVariantMap &arguments = {}, const QString &callback = {}) const;
    /// The script of that call.
    static QString callScript(const QString &method, const QVariantMap &arguments = {}, const QString &callback = {});

    /// Records the calls of the page function from now on; one that the page has defined still runs.
    void listen(const QString &function) const;
    /// Waits for, and takes, the argument of the oldest recorded call.
    QString nextText(const QString &function) const;
    QVariantMap nextJson(const QString &function) const;
    /// Takes the arguments of all recorded calls, which include every call that the host has made so far.
    QStringList takeTexts(const QString &function) const;

    /// The process id of the page's renderer.
    qint64 rendererProcess() const;

private:
    QWebEnginePage *loadedPage() const;
    std::optional<QPoint> hover(const QString &selector) const;

    QPointer<QWidget> m_widget;
};
