#pragma once

#include "companions/ktilbopreviewwindow.h"
#include "standin/host/network/httpclient.h"

#include <QMovie>
#include <QPointer>

class QLabel;

namespace standin {

/// Appears beside its host's widget, at the height of the pointer, and hides with that widget.
class PreviewWindow final : public KTilboPreviewWindow
{
public:
    PreviewWindow(QWidget *parent, const KTilboPreviewHost &host, const KxCorePreviewConfig &config);

    void setTitle(const QString &title) override;
    void setPicture(const QPixmap &picture) override;
    void applyConfig(const KxCorePreviewConfig &config) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void stopLoading();
    void download(const QUrl &url, const QString &path);
    void showFile(const QString &path);
    void showPixmap(const QPixmap &pixmap);
    void popUp();

    QPointer<QWidget> m_anchor;
    int m_mode;
    QLabel *m_picture;
    QLabel *m_title;
    QLabel *m_id;
    QMovie m_movie;
    HttpClient m_client;
};

} // namespace standin
