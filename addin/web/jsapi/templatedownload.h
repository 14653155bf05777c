#pragma once

#include "services/network/downloads.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

class KxWebViewAsynJSObject;
class KxWebViewJSContext;

/// A template that a page wants downloaded, and the ways in which the page hears of the download.
struct TemplateDownload
{
    /// Empty, with the call refused, when the id or the address is missing.
    static std::optional<TemplateDownload> fromCall(KxWebViewJSContext &context);

    QString downloadKey() const { return reportParams["download_key"].toString(); }

    // Both fall silent when the page is gone.
    /// Calls the page's "onDownloadProgress".
    PercentCallback progressTo(KxWebViewAsynJSObject *page) const;
    /// Answers the call's callback with the failure, added to the given members.
    DownloadErrorCallback failureTo(KxWebViewAsynJSObject *page, const QVariantMap &members = {}) const;

    QString callback;
    QString id;
    /// The main address, then its mirrors.
    QStringList urls;
    QString resType;
    bool isThemeOverride = true;
    QVariantMap reportParams;
};
