#include "dizaver/kskin.h"

#include "standin/host/look/currentskin.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <utility>

namespace {

/// Ends the search in a theme whose classes or tokens refer to each other in a circle.
constexpr int maxReferences = 8;

/// Where a value of the form "@token" is looked up.
constexpr const char *tokenClasses[] = {"CommonThemePalette", "CommonPalette", "CommonHint"};

QPointer<const KSkin> theSkin;

} // namespace

const KSkin *standin::currentSkin()
{
    return theSkin;
}

KSkin::KSkin(QObject *parent)
    : QObject(parent)
{
    theSkin = this;
    addSubPackage("suite", ":/suite/theme", {});
}

bool KSkin::hasSubPackage(const QString &name) const
{
    return m_packages.contains(name);
}

bool KSkin::addSubPackage(const QString &name, const QString &folder, const QString &fileName)
{
    if (name.isEmpty() || hasSubPackage(name))
        return false;

    QList<QJsonObject> themes;
    const QString pattern = fileName.isEmpty() ? "*.json" : fileName;
    for (const QFileInfo &info : QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        const QJsonDocument document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
        if (!document.isObject())
            return false;
        themes.append(document.object());
    }
    if (themes.isEmpty())
        return false;

    for (const QJsonObject &theme : themes) {
        for (auto it = theme.begin(); it != theme.end(); ++it)
            m_classes[it.key()].insert(it->toObject().toVariantHash());
    }
    m_packages.insert(name);
    return true;
}

QVariant KSkin::value(const QString &themeClass, const QString &property, bool inherited) const
{
    QVariantHash properties = m_classes.value(themeClass);
    for (int i = 0; inherited && i < maxReferences && !properties.isEmpty() && !properties.contains(property); ++i)
        properties = m_classes.value(properties.value("extends").toString());

    QVariant found = properties.value(property);
    for (int i = 0; i < maxReferences; ++i) {
        if (found.userType() == QMetaType::QVariantList)
            found = found.toList().value(m_dark ? 1 : 0);
        if (found.userType() != QMetaType::QString || !found.toString().startsWith('@'))
            return found;

        const QString token = std::exchange(found, {}).toString().mid(1);
        for (const char *tokenClass : tokenClasses) {
            if (!found.isValid())
                found = m_classes.value(tokenClass).value(token);
        }
    }
    return {};
}

#include "dizaver/moc_kskin.cpp"
