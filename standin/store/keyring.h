#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

#include <openssl/types.h>

namespace standin::store {

/// The store's RSA key pair and the two fixed initialisation vectors. Safe to use from any thread.
class Keyring
{
public:
    enum class Purpose { Document, Payload };

    /// Reads the private key, making it first when the file is missing; nothing when either fails.
    static std::optional<Keyring> open(const QString &path);

    /// Base64 of the DER SubjectPublicKeyInfo.
    QByteArray publicKey() const;
    QByteArray iv(Purpose purpose) const;

    /// Opens a text whose AES key came wrapped beside it, both in base64. Nothing when either is not what it should be.
    std::optional<QByteArray> unseal(Purpose purpose, const QString &wrappedKey, const QString &cipherText) const;
    /// The same for a page's text, whose initialisation vector is wrapped together with the key.
    std::optional<QByteArray> unsealPageText(const QString &wrappedKeyAndIv, const QString &cipherText) const;

private:
    explicit Keyring(EVP_PKEY *key);

    QByteArray unwrap(const QString &wrapped) const;

    std::shared_ptr<EVP_PKEY> m_key;
};

} // namespace standin::store
