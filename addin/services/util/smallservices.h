#pragma once

#include <QByteArray>
#include <QString>

class QImage;

/// The short code under which pages know a chart family, in any letter case; "unkown" (sic) for other names.
QString chartTypeCodeName(const QString &typeName);

/// 32 random lower-case hexadecimal digits.
QString newIdString();

QByteArray imageToBase64(const QImage &image, const char *format);

/// True while the left mouse button, and no other, is held.
bool isLeftButtonPressed();
