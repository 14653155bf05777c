#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class KCTOnlineChartBridge;
class KxMainWindow;
class QWidget;

/// What the add-in remembers for one app of the suite, and the checks that galleries and pages share.
/// Made on first use and deleted when the application quits.
class KxOnlineChartStyleControll : public QObject
{
    Q_OBJECT

public:
    /// The running app's state; null once the application is quitting.
    static KxOnlineChartStyleControll *instance();
    ~KxOnlineChartStyleControll() override;

    /// 3 or 4. The first call of the process consults the remote configuration.
    int viewColumn();
    bool isFourColumnView() const;
    /// True until the user changes the column count.
    bool isDefaultViewColumn() const { return m_isDefaultViewColumn; }
    /// Whether a chart's SVG rendering is preferred to its raster thumbnails.
    bool isSvgThumbnailEnabled() const { return m_isSvgThumbnailEnabled; }

    /// Shared by all apps.
    bool isUseDocTheme() const;
    /// The type name of the selected chart, or else of the one selected last ("Dychart" for a dynamic one).
    QString lastChartType();

    /// Whether dynamic charts may be offered in the current view.
    bool isDsOpen(bool useCached);
    bool isDychartOsrEnabled() const;
    bool isSourceDataRuleMatch(const QString &rule) const;
    bool isHugeData() const;

    /// True when the user is signed in; otherwise starts the host's login and answers false.
    bool ensureUserLogin();
    /// Modal: the caller may be gone when this returns.
    void showDataTooLargeDialog(QWidget *parent);

    /// Never null. It goes with the main window that was current when it was made, and is then made anew.
    KCTOnlineChartBridge *bridge();

public slots:
    void setUseDocTheme(bool on);
    void toggleViewOption();
    /// Tells the feature pane of the current window to look at the selected chart again.
    void notifyChartTypeChanged();
    void onSelectionChange(KxMainWindow *mainWindow);

signals:
    void viewColumnChanged(int columns);
    /// On every setUseDocTheme(), changed or not.
    void useDocThemeChanged(bool on);

private:
    KxOnlineChartStyleControll();
    static void createInstance();

    const bool m_isSvgThumbnailEnabled = true;
    bool m_isDsOpen = false;
    bool m_isDefaultViewColumn = true;
    int m_viewColumns;
    QString m_currentChartType;
    QPointer<KCTOnlineChartBridge> m_bridge;
};
