#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class KLiteButton;
class KLiteLabel;
class KTilboImageLabel;

/// Shows one template large, on a dark backdrop that covers the owner widget. It only shows states and reports
/// clicks; the owner does the stepping, inserting and collecting. A click on the backdrop closes it.
class KTilboDialogPreview : public QWidget
{
    Q_OBJECT

public:
    /// Steers the insert button: all but Free ask a signed-out user to sign in, and any other value leaves it alone.
    enum ResourceKind { Unknown = -1, Standard = 0, Free = 1, Premium = 2 };

    explicit KTilboDialogPreview(QWidget *owner);

    void showPreview(const QString &url, const QString &localPath, const QString &id, const QString &description,
                     int resourceKind, bool loadingOnly);
    void showPreview(const QPixmap &pixmap, const QString &id, const QString &description, int resourceKind);
    void showPreview(const QString &id, const QString &description, int resourceKind);

    void setCollected(bool visible, bool collected);
    void setLoading(bool loading);
    /// Call this before showPreview(), which gives only the enabled buttons their arrows.
    void setNavigationEnabled(bool previousEnabled, bool nextEnabled);
    void setPreviewPixmap(const QPixmap &pixmap);
    void setPreviewImage(const QString &url, const QString &localPath);
    void showImageFailed();

    /// True while a closing preview shows the owner's "chartUser" widget again, which it had hidden.
    static bool isRestoringRelatedWidget();

signals:
    void aboutToHide();
    void prevClicked();
    void nextClicked();
    void insertClicked();
    void collectClicked();
    void loadFinish(bool ok);

public slots:
    void onUserInfoChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static QPointer<KTilboDialogPreview> &currentPreview();
    static QIcon navigationIcon(bool next);

    void buildUi();
    QWidget *createContentPanel();
    QWidget *createImageFrame();
    QWidget *createInfoRow();
    void updateInsertButton();

    int m_resourceKind = Unknown;
    KLiteLabel *m_idLabel = nullptr;
    KLiteLabel *m_descriptionLabel = nullptr;
    KTilboImageLabel *m_imageLabel = nullptr;
    KLiteButton *m_previousButton = nullptr;
    KLiteButton *m_nextButton = nullptr;
    KLiteButton *m_collectButton = nullptr;
    KLiteButton *m_insertButton = nullptr;
    QPointer<QWidget> m_relatedWidget;
    bool m_relatedWidgetWasVisible = false;
    bool m_restoring = false;
    QPixmap m_snapshot;
};
