#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Content that only the template service can read.
struct SealedText
{
    QString wrappedKey; ///< A fresh AES key, under the service's public key.
    QString ciphertext;
};

/// The vector is 32 hexadecimal digits. Nothing when it or the key is missing or bad.
std::optional<SealedText> sealText(const QByteArray &plain, const QString &publicKey, const QString &iv);
