#pragma once

#include "companions/iktilboprogressbarservice.h"

#include <QHash>
#include <QPointer>

namespace standin {

class ProgressBar;

/// A bar belongs to the widget that it floats over, and may go away with it before it is closed.
class ProgressBarService final : public IKTilboProgressBarService
{
public:
    ProgressBarService();

    QString create(const QVariantMap &options) override;
    void update(const QString &id, const QVariantMap &options) override;
    void show(const QString &id) override;
    void setText(const QString &id, const QString &text) override;
    void close(const QString &id) override;

private:
    QHash<QString, QPointer<ProgressBar>> m_bars;
    int m_lastNumber = 0;
};

} // namespace standin
