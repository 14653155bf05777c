#include "standin/companions/ktilbocore/progressbarservice.h"

#include "standin/companions/ktilbocore/progressbar.h"

#include <QCoreApplication>

namespace standin {

ProgressBarService::ProgressBarService()
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        for (const QString &id : m_bars.keys())
            close(id);
    });
}

QString ProgressBarService::create(const QVariantMap &options)
{
    const QString id = QString("bar%1").arg(++m_lastNumber);
    auto *bar = new ProgressBar(options);
    // The bar keeps its id and what it was asked for, since its width gives way to its text.
    bar->setProperty("barId", id);
    bar->setProperty("createOptions", options);
    connect(bar, &ProgressBar::stopClicked, this,
            [this, id, bar] { emit sigBarAction(id, "onStopClicked", bar->text()); });
    m_bars.insert(id, bar);
    return id;
}

void ProgressBarService::update(const QString &id, const QVariantMap &options)
{
    ProgressBar *bar = m_bars.value(id);
    if (!bar)
        return;
    if (const int width = options["targetWidth"].toInt(); width > 0)
        bar->setPreferredWidth(width);
    if (const QString text = options["mainText"].toString(); !text.isEmpty())
        bar->setText(text);
}

void ProgressBarService::show(const QString &id)
{
    if (ProgressBar *bar = m_bars.value(id)) {
        bar->show();
        bar->raise();
    }
}

void ProgressBarService::setText(const QString &id, const QString &text)
{
    if (ProgressBar *bar = m_bars.value(id))
        bar->setText(text);
}

void ProgressBarService::close(const QString &id)
{
    // Later, since its own button may be what closes it.
    if (ProgressBar *bar = m_bars.take(id)) {
        bar->hide();
        bar->deleteLater();
    }
}

} // namespace standin
