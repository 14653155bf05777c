/*
 * Puts one web widget into a dialog. The caller's factory supplies the page's script interface,
 * which is made at the first load() and not in the constructor. The page's requests to resize or
 * close act on the whole window instead of the widget inside it.
 */
#include "dizaver/kxcommonwebdialog.h"

#include "dizaver/klitestyle.h"

#include <QVBoxLayout>

#include <utility>

namespace dizaver {
namespace {

class DialogPage : public KxCommonWebWidget
{
public:
    DialogPage(KxCommonWebDialog::JsApiFactory factory, QWidget *dialog)
        : KxCommonWebWidget(dialog)
        , m_factory(std::move(factory))
    {
        // Such a page may be anybody's, and then never says when it is ready.
        connect(this, &KxCommonWebWidget::loadFinished, this, &KxCommonWebWidget::showWebWidget);
    }

    // The inherited version would close the page's widget and leave an empty dialog standing.
    void closeWindow(CloseReason) override { window()->close(); }

protected:
    KxCommonJsApi *initJsObject() override
    {
        // Runs from initWebView(), when the constructor has long stored the factory and the
        // container exists.
        KxCommonJsApi *api = m_factory(webViewContainer());
        connect(api, &KxCommonJsApi::windowSizeChange, this, [this](const QSize &size) {
            // Equal limits mark a window of fixed size. resize() could not take it beyond them, so
            // setFixedSize() has to move the limits themselves.
            if (window()->minimumSize() == window()->maximumSize())
                window()->setFixedSize(KLiteStyle::dpiScaledSize(size));
            else
                window()->resize(KLiteStyle::dpiScaledSize(size));
        });
        return api;
    }

private:
    KxCommonWebDialog::JsApiFactory m_factory;
};

} // namespace

KxCommonWebDialog::KxCommonWebDialog(JsApiFactory factory, QWidget *parent, int width, int height, bool modal,
                                     bool resizable, Options options)
    : QDialog(parent)
    , m_webWidget(new DialogPage(std::move(factory), this))
    , m_options(options)
{
    setModal(modal);
    setAttribute(Qt::WA_DeleteOnClose, options.testFlag(DeleteOnClose));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_webWidget);

    const QSize size = KLiteStyle::dpiScaledSize(width, height);
    if (resizable)
        resize(size);
    else
        setFixedSize(size);
}

void KxCommonWebDialog::load(const QString &url)
{
    m_webWidget->init(url, "web_dialog", m_options.testFlag(ShowWaiting));
}

} // namespace dizaver

#include "dizaver/moc_kxcommonwebdialog.cpp"
