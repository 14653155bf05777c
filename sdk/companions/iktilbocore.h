#pragma once

#include "companions/ktilbopreviewwindow.h"

#include <QStringList>
#include <QVariantMap>

class IKTilboChartService;
class IKTilboCoreQhAlgo;
class IKTilboDocumentInfoService;
class IKTilboProgressBarService;
class IKTilboSelectionNotifier;
class KxMainWindow;

/// The base of the chart core's optional extensions.
class IKTilboExtension
{
public:
    virtual ~IKTilboExtension() = default;
};

/// Opens the store's panes.
class IKTilboPaneService
{
public:
    /// "targetid" names the pane.
    virtual bool openPane(KxMainWindow *window, const QVariantMap &params) = 0;

protected:
    ~IKTilboPaneService() = default;
};

/// The chart core, which works on the host's document: module "ktilbocore", entry "GetIKTilboCore".
/// It owns its services, any of which may be null. Every call returns at once, on the UI thread.
class IKTilboCore
{
public:
    virtual IKTilboChartService *chartService() = 0;
    virtual IKTilboCoreQhAlgo *qhAlgo() = 0;
    virtual IKTilboDocumentInfoService *documentInfoService() = 0;
    virtual IKTilboPaneService *paneService() = 0;
    virtual IKTilboProgressBarService *progressBarService() = 0;
    /// A new notifier, which belongs to the parent and falls silent when the receiver is gone.
    virtual IKTilboSelectionNotifier *selectionNotifier(QObject *receiver, QObject *parent) = 0;

    virtual QStringList supportedExtensions() const = 0;
    /// The extension at that place of supportedExtensions().
    virtual IKTilboExtension *extensionObject(int index) = 0;

    /// Describes the active document, for the key "docContent" or "docTemplateId".
    virtual QVariantMap documentData(const QString &key, const QVariantMap &params) = 0;

    /// The preview appears beside the widget, and goes away with the page object when there is one.
    virtual KTilboPreviewHost previewHost(QWidget *widget, QObject *page) = 0;
    /// A hidden window that belongs to the parent.
    virtual KTilboPreviewWindow *createPreviewWindow(QWidget *parent, const KTilboPreviewHost &host,
                                                     const KxCorePreviewConfig &config) = 0;

    virtual bool canOpenTaskPane(KxMainWindow *window) = 0;
    /// Opens the store's pane on {"entry", "action"}.
    virtual bool openTaskPane(KxMainWindow *window, const QVariantMap &request) = 0;
    /// The same, in the current main window.
    virtual bool runStoreAction(const QVariantMap &request) = 0;

protected:
    ~IKTilboCore() = default;
};
