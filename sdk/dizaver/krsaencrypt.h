#pragma once

#include <QByteArray>
#include <QString>

/// Public-key encryption.
class KRsaEncrypt
{
public:
    /// RSA-OAEP with SHA-256, as one line of base64; the key is a base64 DER SubjectPublicKeyInfo.
    /// Data too long for one block gives several blocks in a row. On failure out is left alone.
    static bool rsaEncrypt(const QString &publicKey, const QByteArray &data, QString &out);
};
