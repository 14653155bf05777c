#pragma once

#include "dizaver/kxwebviewasynjsobject.h"

#include <QSize>

namespace dizaver {

class KxCommonWebDialog;

/// The page calls that every page of the suite has, and the forms of their answers.
class KxCommonJsApi : public KxWebViewAsynJSObject
{
    Q_OBJECT

public:
    explicit KxCommonJsApi(KxWebViewContainer *container);

    /// Registers "common.account".
    void initHandlers() override;

    /// The first element of "params" when it is an object, else an empty map.
    static QVariantMap parseContextArgs(const KxWebViewJSContext &context);

    /// Adds {"callstatus": "ok", "result": value} to the call's result object.
    static void setResult(KxWebViewJSContext &context, const QVariant &value);
    static void setResult(KxWebViewJSContext &context, const QVariantMap &value);
    /// The same object as a JSON text, for a later answer.
    static QString formatResult(const QVariant &value);

    /// The parent of the dialogs that the page opens.
    virtual QWidget *widgetParent();
    /// A dialog for a page that this page opens. The size is in dp.
    virtual KxCommonWebDialog *createNewUrlWidget(QWidget *parent, int width, int height, bool modal, bool resizable);

    virtual QString getLocalStoragePath();
    virtual QString getSkinConfigPath();
    virtual QString getModuleName();

public slots:
    /// Closes the web widget that shows the page.
    void closeWindow(KxWebViewJSContext &context);
    /// {"width", "height"} in dp; emits windowSizeChange().
    void setWindowSize(KxWebViewJSContext &context);
    /// {"url", "width", "height", "modal", "resizable"}
    void openWebDialog(KxWebViewJSContext &context);
    /// Opens {"url"} in the system browser.
    virtual void navigateOnNewWindow(KxWebViewJSContext &context);
    /// Hands {"msgProc", "msgProcArgs"} to onBoardcastCustomMessage().
    void publishMessage(KxWebViewJSContext &context);
    /// Answers {"name", "localStoragePath", "skinConfigPath"}.
    void getModuleInfo(KxWebViewJSContext &context);

    /// Calls a function in every page of this object's module; by default that is its own page alone.
    virtual void onBoardcastCustomMessage(const QString &function, const QString &text);

signals:
    void windowSizeChange(const QSize &size);
    void closeRequested();
};

} // namespace dizaver
