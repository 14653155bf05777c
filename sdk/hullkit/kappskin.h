#pragma once

#include "dizaver/kskin.h"

#include <QIcon>

/// The application's skin. It sets the application's style, palette and font, and emits skinChanged() after
/// switching between light and dark. KApplication::skin() hands it out.
class KAppSkin : public KSkin
{
    Q_OBJECT

public:
    KAppSkin(QObject *application, bool dark);

    void setDark(bool dark);

    /// Makes the object a member of an icon colour group, such as "Default", for as long as it lives.
    void regIconColorGroupObject(QObject *object, const QString &group);
    /// The icon in the colour of the object's group, following the skin; unchanged for an object without a group.
    QIcon bindIconColor(const QIcon &icon, const QObject *object) const;

signals:
    void skinChanged();

private:
    void applyPalette();
};
