/*
 * Independent helpers without shared state, for chart codes, ids, image text and the mouse.
 */
#include "services/util/smallservices.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QUuid>

#include <utility>

QString chartTypeCodeName(const QString &typeName)
{
    static constexpr std::pair<const char *, const char *> codes[] = {
        {"column", "scl"}, {"area", "sar"},          {"bar", "bar"},     {"line", "sln"},    {"pie", "spi"},
        {"radar", "srd"},  {"doughnut", "doughnut"}, {"stock", "stock"}, {"combo", "combo"}, {"scatter", "ssc"},
    };
    const QString lowerCase = typeName.toLower();
    for (const auto &[name, code] : codes) {
        // Whole names only: "Column" gives "scl", while "columns" finds no entry and gets the
        // fallback.
        if (lowerCase == name)
            return code;
    }
    return "unkown";
}

QString newIdString()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QByteArray imageToBase64(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    // A null image writes nothing, which makes the result empty.
    return buffer.data().toBase64();
}

bool isLeftButtonPressed()
{
    // Held buttons come as combined flags, so left plus right is unequal.
    return QGuiApplication::mouseButtons() == Qt::LeftButton;
}
