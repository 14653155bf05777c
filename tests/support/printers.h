/*
 * Teaches GoogleTest to print Qt values in failure messages. Each use of the macro defines one
 * PrintTo overload, which streams the value into a string through a temporary QDebug; that is
 * flushed at the end of its statement, before the string is copied out.
 */
#pragma once

#include <QDebug>
#include <QJsonObject>
#include <QRect>
#include <QUrl>

#include <ostream>

// GoogleTest shows Qt's values the way qDebug() does.
#define PLOTBAY_PRINT_WITH_QDEBUG(Type)                                                                                \
    inline void PrintTo(const Type &value, std::ostream *out)                                                          \
    {                                                                                                                  \
        QString text;                                                                                                  \
        QDebug(&text).nospace() << value;                                                                              \
        *out << text.toStdString();                                                                                    \
    }

using QStringHash = QHash<QString, QString>;
// The overloads sit in the global namespace, like Qt's types, where GoogleTest's lookup finds
// them. QStringHash needs its alias because the comma in the full type would split it into two
// macro arguments.
PLOTBAY_PRINT_WITH_QDEBUG(QString)
PLOTBAY_PRINT_WITH_QDEBUG(QByteArray)
PLOTBAY_PRINT_WITH_QDEBUG(QStringList)
PLOTBAY_PRINT_WITH_QDEBUG(QStringHash)
PLOTBAY_PRINT_WITH_QDEBUG(QVariant)
PLOTBAY_PRINT_WITH_QDEBUG(QVariantMap)
PLOTBAY_PRINT_WITH_QDEBUG(QJsonValue)
PLOTBAY_PRINT_WITH_QDEBUG(QJsonObject)
PLOTBAY_PRINT_WITH_QDEBUG(QSize)
PLOTBAY_PRINT_WITH_QDEBUG(QPoint)
PLOTBAY_PRINT_WITH_QDEBUG(QRect)
PLOTBAY_PRINT_WITH_QDEBUG(QUrl)
