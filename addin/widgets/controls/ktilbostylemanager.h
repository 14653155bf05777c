#pragma once

#include <QObject>

/// Emits styleChanged() when the galleries may have to look different: the skin changed, or the user signed in or out.
class KTilboStyleManager : public QObject
{
    Q_OBJECT

public:
    static KTilboStyleManager *instance();

signals:
    void styleChanged();

private:
    KTilboStyleManager();
};
