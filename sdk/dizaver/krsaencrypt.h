#pragma once

#include <QByteArray>
#include <QString>

/// Public-key encryption.
class KRsaEncrypt
{
public:
    /// RSA-OAEP with SHA-256, as one line of base64; the key is a base64 DER SubjectPublicKeyInfo.
    /// Fails, leaving out alone, for a bad key and for data that does not fit into one block.
    static bool rsaEncrypt(const QString &publicKey, const QByteArray &data, QString &out);
};
