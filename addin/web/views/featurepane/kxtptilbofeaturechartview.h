#pragma once

#include <QVariantMap>
#include <QWidget>

class KxTpTilboFeatureGalleryView;
class QStackedLayout;

/// The content of the chart feature task pane: one page of the store for each kind of chart. Whenever the host is idle
/// it brings the page for the selected chart to the front. Only the page in front is told what happens.
class KxTpTilboFeatureChartView : public QWidget
{
    Q_OBJECT
public:
    explicit KxTpTilboFeatureChartView(QWidget *parent);
    ~KxTpTilboFeatureChartView() override;

    KxTpTilboFeatureGalleryView *currentPage() const;

public slots:
    /// Hands the page the campaign through which the pane was opened.
    void setNOXinfo(const QVariantMap &info);
    void callbackToJS(const QString &function, const QVariantMap &arguments);
    void updateCurrentView();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void announceChartUpdate(bool force);
    void announceBatchApplyState();

    QStackedLayout *m_pages;
    bool m_shown = false;
    QString m_lastDataKey;
    bool m_batchApplyEnabled = true;
};
