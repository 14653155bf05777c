#pragma once

#include <QByteArray>
#include <QString>

/// Symmetric encryption.
class KAesEncrypt
{
public:
    /// Fills key with length random bytes.
    static bool generateAesKey(QByteArray &key, int length);
    /// AES-256-CBC with PKCS#7 padding, as base64. Fails unless the key has 32 bytes and the vector 16.
    static bool aesEncryptCBCMode(const QByteArray &key, const QByteArray &iv, const QByteArray &plain, QString &out);
};
