#pragma once

#include <QWidget>

class KTilboBusyIndicator;
class KTilboLabelStyle;
class QFrame;
class QLabel;
class QMovie;
class QStackedLayout;

/// Shows one picture, downloading it first when it is not on disk, with a loading and a failure page.
/// Emits imageLoad() for a still picture and for a failure, but not for a GIF that plays. Whatever is asked for
/// last wins: a download that ends after that changes nothing.
class KTilboImageLabel : public QWidget
{
    Q_OBJECT

public:
    enum class Page { Picture = 0, Loading = 1, Failure = 2 };

    explicit KTilboImageLabel(QWidget *parent = nullptr);

    void setImage(const QString &url, const QString &localPath);
    void setPixmap(const QPixmap &pixmap);
    void showLoading();
    void showFailed();
    Page currentPage() const;

    void setPlaceholderColor(const QColor &color);
    void setBorderRadius(int radius);
    void setBusyIndicatorSize(const QSize &size);

signals:
    void imageLoad(bool ok);

private:
    void showPage(Page page);
    void loadFile(const QString &path);
    bool playMovie(const QString &path);
    void downloadImage(const QString &url, const QString &localPath);

    QMovie *m_movie = nullptr;
    QLabel *m_picture;
    KTilboBusyIndicator *m_spinner;
    QFrame *m_loadingPage;
    QFrame *m_failurePage;
    QStackedLayout *m_pages;
    KTilboLabelStyle *m_labelStyle = nullptr;
    /// Counts what has been shown, so that a download can tell whether it is still wanted.
    quint64 m_generation = 0;
};
