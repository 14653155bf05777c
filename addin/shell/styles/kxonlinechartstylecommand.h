#pragma once

#include "hullkit/kxgallerycommand.h"
#include "services/store/krecommendinfo.h"
#include "shell/styles/stylevisit.h"

#include <QPointer>

class KTilboPreviewWindow;
class KxOnlineChartStyleItem;
class KxOnlineChartStyleModel;

namespace ktilboresnetwork {
struct DownloadFailInfo;
}

/// A gallery of online styles for the one selected chart. Hovering a style shows it in the chart core's preview
/// window; a click downloads it, applies it as one undo step and closes the host's popup. The latest click wins.
class KxOnlineChartStyleCommand : public KxGalleryCommand
{
    Q_OBJECT
    Q_PROPERTY(bool isExtend MEMBER m_isExtend)
    Q_PROPERTY(bool isQuickBar MEMBER m_isQuickBar)

public:
    KxOnlineChartStyleCommand(KxMainWindow *mainWindow, QObject *parent);

    KxOnlineChartStyleModel *model() const { return m_model; }

    void update() override;
    KCommand *clone(QObject *host, QObject *parent) override;

public slots:
    void onChartChanged();
    void onHoverItem(int index);
    void onApplyItem(int index);

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;

    QWidget *extendedWidget() const { return m_extendedWidget; }
    void setExtendedWidget(QWidget *widget) { m_extendedWidget = widget; }
    /// One of the host's commands in this command's window, or null.
    KCommand *hostCommand(const QString &name) const;

private:
    /// What was clicked, as it was at the time.
    struct Click
    {
        StyleVisit visit;
        int index;
        KRecommendInfo record;
    };

    void createPreviewWindow(const QString &styleId);
    bool isAwaited(const Click &click) const;
    void onDownloaded(const Click &click, const QString &path);
    void onDownloadFailed(const Click &click, const ktilboresnetwork::DownloadFailInfo &failure);
    void reportItemClick(const Click &click, const QString &act, const QString &errorReason = {}) const;
    void closePopup();

    bool m_isExtend = false;
    bool m_isQuickBar = false;
    QPointer<QWidget> m_extendedWidget;
    QPointer<KTilboPreviewWindow> m_previewWindow;
    /// The style that is being downloaded or was applied last. It ignores clicks while it loads or the chart has it.
    QPointer<KxOnlineChartStyleItem> m_currentItem;
    KxOnlineChartStyleModel *m_model;
};
