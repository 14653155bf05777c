#pragma once

#include <QWidget>

class KLiteLabel;
class QLabel;

/// A failure page: a picture (where there is room), the reason, and a button named "retry" that emits retryDownload().
class KLitePluginLoadFailedWidget : public QWidget
{
    Q_OBJECT

public:
    KLitePluginLoadFailedWidget(QWidget *parent, const QString &text);

    QString text() const;

signals:
    void retryDownload();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_picture;
    KLiteLabel *m_text;
};
