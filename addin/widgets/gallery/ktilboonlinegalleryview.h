#pragma once

#include "widgets/gallery/ktilboonlinegallerymodel.h"

#include <QPointer>
#include <QWidget>

class KTilboGalleryView;
class KTilboStackedLayout;

/// Shows the page of its model's load state: a skeleton, the items, an empty page or a failure with a retry link.
/// It starts on the skeleton whatever the model's state is. sigStateChanged() fires after each page change.
class KTilboOnlineGalleryView : public QWidget
{
    Q_OBJECT

public:
    KTilboOnlineGalleryView(const QString &skeletonName, KTilboOnlineGalleryModel *model, QWidget *parent = nullptr);

    void setColumnNum(int columns);
    void setMaxViewNum(int count);
    KTilboGalleryView *galleryView() const { return m_galleryView; }

signals:
    void sigStateChanged(KTilboOnlineGalleryModel::LoadState state);

public slots:
    void onRetryClicked();
    void onStateChanged(KTilboOnlineGalleryModel::LoadState state);

private:
    QWidget *createEmptyPage();

    KTilboStackedLayout *m_pages;
    KTilboGalleryView *m_galleryView;
    QPointer<KTilboOnlineGalleryModel> m_model;
};
