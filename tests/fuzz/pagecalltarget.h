#pragma once

#include "standin/host/document/document.h"
#include "support/fakebrowser.h"
#include "support/testhost.h"
#include "support/testserver.h"

#include <QTimer>

/// Makes the page calls of one input, on real page objects that have no browser:
///
///     {"calls": [{"page": "dialog", "select": "cells", "method": "showToast", "callback": "f", "params": [{}]}]}
///
/// "page" and "select" hold until a later call names another. Modal windows are closed as they come, and whatever
/// address a call names is asked of a scripted proxy. Afterwards the document and the window are as they were.
class PageCallTarget
{
public:
    /// The folder of its seed and findings.
    static constexpr char Inputs[] = FUZZ_INPUTS "/pagecalls/";

    PageCallTarget();

    void run(const QByteArray &input);

private:
    void select(const QString &what);
    void checkAndRestore();

    TestServer m_proxy;
    FakeBrowser m_browser;
    TestHost m_host{{.app = qEnvironmentVariable("PLOTBAY_FUZZ_APP", "qel"), .user = "ann", .store = true}};
    const standin::Content m_initial = m_host.document().content();
    QTimer m_modalCloser;
};
