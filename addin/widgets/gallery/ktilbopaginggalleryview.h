#pragma once

#include "widgets/gallery/ktilbogalleryitem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class KTilboLinkedLabel;
class KTilboPagingGalleryModel;
class KTilboResizeableGalleryView;
class QStackedWidget;

/// A resizeable gallery above a footer, for use inside a scroll area. Scrolling to the footer while more pages may
/// exist advances the model's page and emits loadNextPage(). contentfulPaint() fires at most once, for the first
/// visible item whose preview is ready, and never once the user has scrolled.
class KTilboPagingGalleryView : public QWidget
{
    Q_OBJECT

public:
    enum class FooterState { Initial, Loading, More, Failed, End };

    explicit KTilboPagingGalleryView(KTilboPagingGalleryModel *model, QWidget *parent = nullptr);
    ~KTilboPagingGalleryView() override;

    KTilboResizeableGalleryView *galleryView() const { return m_galleryView; }

    FooterState footerState() const { return m_footerState; }
    void setFooterState(FooterState state);
    void setFooterVisible(bool visible);
    void hideBottomLabel();

    void setItemSizeRange(const QSize &baseSize, const QSize &limitSize);
    void setMaxColumns(int columns);
    void setItemExtraHeight(int height);
    QList<KGalleryModelAbstractItem *> visibleItems() const;

signals:
    void loadNextPage();
    void linkMoreActivated();
    void linkRetryActivated();
    void contentfulPaint(KTilboGalleryItem *item);

public slots:
    void onConnectScrollBar();
    void onScrollBarValueChanged(int value);

protected:
    bool event(QEvent *event) override;

private:
    QWidget *createLoadingPage();
    QWidget *createFailedPage();
    KTilboLinkedLabel *createBottomLabel();
    KTilboGalleryItem *firstReadyItem() const;

    FooterState m_footerState = FooterState::Initial;
    bool m_more = true;
    bool m_contentfulPaintArmed = true;
    KTilboResizeableGalleryView *m_galleryView;
    QStackedWidget *m_footer;
    KTilboLinkedLabel *m_bottomLabel;
    QPointer<KTilboPagingGalleryModel> m_model;
};
