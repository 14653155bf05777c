#pragma once

#include <QJsonObject>
#include <QWebEngineView>

namespace standin {

class PageChannel;

/// The browser widget of one page. It gives documents of trusted origins the bridge to the channel, and keeps them
/// informed of the skin and the layout direction.
class BrowserView : public QWebEngineView
{
    Q_OBJECT

public:
    BrowserView(PageChannel *channel, QWidget *parent);

    /// Loads the address afresh, even when only its fragment differs from the current one.
    void open(const QUrl &url);

signals:
    /// A load has ended or, with false, the renderer has died.
    void settled(bool ok);

protected:
    void changeEvent(QEvent *event) override;

private:
    void installBridge(QWebEnginePage *page, const QStringList &origins);
    void handOver(const QUrl &url);
    QJsonObject appearance() const;
    void updateAppearance();

    PageChannel *m_channel;
};

} // namespace standin
