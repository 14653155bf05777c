#pragma once

#include "telemetry/kxchartpagereporter.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

/// Follows the current page of an Insert Chart dialog and reports each page's display, stay and scrolling.
/// Every other report made inside the dialog takes its page, categories and previous page from here.
/// A child of the dialog, made by installDialogPageReporter().
class KxChartDialogPageReporter : public KxChartPageReporter
{
    Q_OBJECT

public:
    explicit KxChartDialogPageReporter(QObject *dialog);

    QObject *dialog() const { return parent(); }
    /// Chart category and type keys on the chart-type page; titles on the scene and map pages.
    const QString &firstCategory() const { return m_firstCategory; }
    const QString &secondCategory() const { return m_secondCategory; }

    QString currentNox();
    /// The nox path of the page that was left last.
    QString preNox() const { return m_preNoxPath; }

    /// Showing this widget counts as choosing the other-chart page.
    void setOtherChartButton(QWidget *button);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void reportStay() override;
    void reportDisplay() override;

private slots:
    void onChartTypeRecent();
    void onChartTypeDychart(const QVariantMap &);
    void onChartTypeChanged(int code, const QString &);
    void onChartSceneChanged(const QVariantMap &scene);
    void onOperationChanged(const QString &type);
    void onScrollBarChanged();
    void onShowOtherChart();

private:
    void initEntrance();
    void connectDialog();
    void hookFirstNavButtons();
    void hookSecondNavButtons();
    QVariantMap operationNavInfo(const QString &type) const;
    void enterPage(const QString &pagePath, const QString &firstCategory = {}, const QString &secondCategory = {});
    void enterGalleryPage(const QString &firstCategory, const QString &secondCategory);
    void reportScroll();

    QString m_firstCategory;
    QString m_secondCategory;
    QString m_preNoxPath;
    int m_scrollCount = 0;
    QPointer<QWidget> m_otherChartButton;
};

/// Gives the dialog its reporter. Null when it has one already.
KxChartDialogPageReporter *installDialogPageReporter(QObject *dialog);

/// The reporter of the dialog that is, or holds, the widget; null without one.
KxChartDialogPageReporter *dialogPageReporterOf(QObject *widget);

/// The nox path of the current page of the widget's dialog; empty without a reporter.
QString dialogPageNox(QObject *widget);
/// The nox path of the previous page of the widget's dialog; empty without a reporter.
QString dialogPageReporterValue(QObject *widget);
