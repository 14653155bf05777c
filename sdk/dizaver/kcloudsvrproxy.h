#pragma once

#include <QObject>

/// Announces what happens in the user's cloud account, such as "thumbnailChange". The application owns it.
class KCloudSvrProxy : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void eventNotify(const QString &event);
};
