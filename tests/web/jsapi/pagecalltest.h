#pragma once

#include "companions/ktilbopreviewwindow.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "standin/charts/charttemplate.h"
#include "standin/host/document/document.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/webpage.h"
#include "web/jsapi/kctdychartwebviewjsapibase.h"
#include "web/views/kxonlinechartgalleryview.h"

/// A preview window that keeps what it is told.
class RecordingPreview : public KTilboPreviewWindow
{
public:
    using KTilboPreviewWindow::KTilboPreviewWindow;

    void setTitle(const QString &text) override { title = text; }
    void setPicture(const QPixmap &) override { ADD_FAILURE() << "Pages configure the window"; }
    void applyConfig(const KxCorePreviewConfig &applied) override
    {
        config = applied;
        show();
    }

    QString title;
    KxCorePreviewConfig config;
};

/// Shows an empty page that has every page call of the family.
class BlankView : public KxOnlineChartGalleryView
{
public:
    BlankView(QWidget *parent, const QString &url);

    KCTDychartWebViewJsApiBase *api() const { return static_cast<KCTDychartWebViewJsApiBase *>(getJsApi()); }
    RecordingPreview *preview() const { return dynamic_cast<RecordingPreview *>(findChild<QWidget *>("preview")); }

protected:
    dizaver::KxCommonJsApi *initJsObject() override;
};

/// A blank page in the host's window, whose function "reply" is listened to, and a scripted template service.
class PageCallTest : public testing::Test
{
protected:
    using Reply = TestServer::Reply;

    /// A call and its result object, the arguments and the result written in JavaScript.
    struct Exchange
    {
        QString method;
        QString params;
        QString result;
    };

    struct OwnerCommand : KxOnlineChartGalleryCommand
    {
        using KxOnlineChartGalleryCommand::KxOnlineChartGalleryCommand;
        bool isDataSourceValid() override { return valid; }
        bool valid = true;
    };

    explicit PageCallTest(const TestHost::Setup &setup = {.user = "ann"});

    BlankView *openView(QWidget *parent);
    standin::Document &document() { return *standin::Document::active(); }
    QString lastUndoStep() { return document().undoStack().undoText(); }

    /// Makes each call with "reply" as its callback.
    void expectAnswers(const QList<Exchange> &exchanges);
    void expectAnswer(const QString &method, const QString &params, const QString &result);
    /// Waits for the next call of "reply", which must bring this "result".
    void expectReply(const QString &result);
    static QString refusal(const QString &text) { return "{callstatus: 'error', errormsg: `" + text + "`}"; }
    static QString success(const QString &value) { return "{callstatus: 'ok', result: " + value + "}"; }

    /// Runs the action, and then accepts the box, as soon as a modal box is up.
    void onModalBox(std::function<void(QWidget *box)> action);

    /// Has the server offer a template, and gives the arguments that download it.
    QVariantMap offer(const standin::charts::ChartTemplate &offered, const QString &path = "/template");
    static standin::charts::ChartTemplate redTemplate(standin::charts::Kind kind = standin::charts::Kind::Normal);

    TestServer server;
    TestHost host;
    OwnerCommand owner{host.window(), nullptr};
    QPointer<BlankView> view;
    WebPage page;
};
