#pragma once

#include "dizaver/kxcommonwebwidget.h"

#include <QDialog>

#include <functional>

namespace dizaver {

/// A dialog that is one web page.
class KxCommonWebDialog : public QDialog
{
    Q_OBJECT

public:
    using JsApiFactory = std::function<KxCommonJsApi *(KxWebViewContainer *)>;

    enum Option { ShowWaiting = 0x04, DeleteOnClose = 0x10 };
    Q_DECLARE_FLAGS(Options, Option)

    /// The size is in dp.
    KxCommonWebDialog(JsApiFactory factory, QWidget *parent, int width, int height, bool modal, bool resizable,
                      Options options);

    void load(const QString &url);
    KxCommonWebWidget *webWidget() const { return m_webWidget; }

private:
    KxCommonWebWidget *m_webWidget;
    Options m_options;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KxCommonWebDialog::Options)

} // namespace dizaver
