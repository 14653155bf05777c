#pragma once

#include <QString>
#include <QVariantMap>

/// One entry of the scene navigation: a floor of the store's activity page.
struct KSceneNaviItem
{
    QString title;
    QString icon;
    QVariantMap params; ///< What requestSceneTemplateList() needs to list the scene, "position" included.
};
