/*
 * Times a call from a web page to the host and back. The store's page in the task pane, using its
 * own call interface, is set against a bare page that reaches an echoing object over a plain web
 * channel. On either page a script makes 100 calls one after another and writes the time they took
 * into the title, from which roundTrip() works out the time of one.
 */
#include "benchmarks/figures.h"
#include "benchmarks/panerig.h"

#include <QWebChannel>
#include <QWebEngineView>

namespace {

constexpr int Rounds = 75;
constexpr int CallsPerRun = 100;

class Echo : public QObject
{
    Q_OBJECT

public slots:
    QString echo(const QString &text) { return text; }
};

/// Has the page make the call over and over, each time waiting for its promise, which must come true.
/// The page takes the time itself and hands it over as its title, since asking it would disturb the calls.
double roundTrip(QWebEnginePage *page, const QString &call)
{
    // Numbering the runs gives each its own label, so a title left by an earlier run cannot be
    // taken for this one's.
    static int lastRun = 0;
    const QString label = QString("run %1: ").arg(++lastRun);
    // A call that answers something false ends the script before it sets the title, and the wait
    // below then fails. The closing 0 makes the script's value a plain number and not the promise.
    page->runJavaScript(QString(R"((async () => {
        const start = performance.now();
        for (let count = 0; count < %1; ++count) {
            if (!await %2)
                return;
        }
        document.title = '%3' + (performance.now() - start);
    })(); 0)")
                            .arg(QString::number(CallsPerRun), call, label));

    QString title;
    // Declared after the title, so it is destroyed first and takes the connection with it; the
    // lambda refers to that local string.
    QObject listener;
    QObject::connect(page, &QWebEnginePage::titleChanged, &listener, [&](const QString &text) { title = text; });
    require(waitUntil([&] { return title.startsWith(label); }), "every call is answered");
    // "run 3: 250" gives 250 ms for 100 calls, so 2.5 ms for each.
    return title.mid(label.size()).toDouble() / CallsPerRun;
}

void loadEchoPage(QWebEnginePage *page)
{
    auto *echo = new Echo;
    echo->setParent(page);
    auto *channel = new QWebChannel(page);
    channel->registerObject("host", echo);
    page->setWebChannel(channel);
    page->setHtml(R"(<script src="qrc:/qtwebchannel/qwebchannel.js"></script>
        <script>
            new QWebChannel(qt.webChannelTransport, channel => {
                window.host = channel.objects.host;
                document.title = 'ready';
            });
        </script>)",
                  QUrl("qrc:/"));
    // The title is set after window.host, so from here on a run can use the channel.
    require(waitUntil([page] { return page->title() == "ready"; }), "the bare page connects");
}

} // namespace

Samples pageCall()
{
    const PaneRig rig;
    QWebEnginePage *storePage = rig.pane->findChild<QWebEngineView *>()->page();
    QWebEngineView bareView;
    bareView.show();
    loadEchoPage(bareView.page());

    return interleave(
        Rounds,
        [&] { return roundTrip(storePage, "plotbay.call('isUserLogin').then(answer => answer.login === '1')"); },
        [&] { return roundTrip(bareView.page(), "new Promise(resolve => host.echo('isUserLogin', resolve))"); });
}

#include "pagecall.moc"
