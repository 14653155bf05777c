#include "services/state/sharedparams.h"

#include <QCoreApplication>

QVariantMap loginSourceParams()
{
    return {
        {"from", "tilbochart"},
        {"qrcode", "tilbo"},
        {"loginSrc", QString("tilbo_%1_chart19").arg(QCoreApplication::applicationName())},
    };
}

QMap<QString, QVariantMap> &reportParamsRegistry()
{
    static QMap<QString, QVariantMap> registry;
    return registry;
}
