#pragma once

#include "dizaver/kxcommonwebwidget.h"
#include "ktilbojsapi/ikuserinfoevent.h"
#include "rudererazudizar/ktilbowebpageprofiler.h"

#include <functional>
#include <vector>

/// A web widget for a page of the template store. Subclasses connect their interface object's webScriptReady() to
/// onScriptReady() and its webPageInitialed() to showWebWidget().
class KTilboCommonWebWidget : public dizaver::KxCommonWebWidget, public IKUserInfoEvent
{
    Q_OBJECT

public:
    KTilboCommonWebWidget(QWidget *parent, const QString &name);

    /// The name given at construction; it also chooses the look of the waiting widget.
    QString name() const { return m_name; }
    KTilboWebPageProfiler *pageProfiler() { return &m_profiler; }

    /// See KxWebViewContainer::callPageFunction(). May be called before init().
    void callbackToJS(const QString &function, const QString &text, bool waitForPage = true);
    /// The page function gets the map's JSON text.
    void callbackToJS(const QString &function, const QVariantMap &arguments);

    /// Runs the task once the page has loaded: at once if it has, and never if the widget goes first.
    void callOnLoadFinish(std::function<void()> task);

public slots:
    void onScriptReady();
    void onBrowserCreated() override;
    /// Calls the page function "onUserInfoChanged".
    void onUserInfoChanged() override;

protected:
    QWidget *createWaitingWidget() override;
    void initWebView() override;
    void loadWebView() override;

private:
    void runLoadTasks();

    QString m_name;
    KTilboWebPageProfiler m_profiler;
    std::vector<std::function<void()>> m_loadTasks;
};
