#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>

/// The theme: named classes of properties (colours, lengths, hints), each with a light and a dark value.
/// It is a child of the application object. Read it through KDrawHelper.
class KSkin : public QObject
{
    Q_OBJECT

public:
    bool hasSubPackage(const QString &name) const;
    /// Adds the theme classes of the folder, or only those of one file in it when a file name is given.
    /// False, with nothing added, when the name is taken or there is no readable theme.
    bool addSubPackage(const QString &name, const QString &folder, const QString &fileName);

    /// The property's value in the current skin; invalid when there is none.
    QVariant value(const QString &themeClass, const QString &property, bool inherited = true) const;
    bool isDark() const { return m_dark; }

protected:
    explicit KSkin(QObject *parent);

    bool m_dark = false;

private:
    QHash<QString, QVariantHash> m_classes;
    QSet<QString> m_packages;
};
