#include "dizaver/krsaencrypt.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>

namespace {

std::optional<QByteArray> encrypt(const QByteArray &der, const QByteArray &data)
{
    const auto *cursor = reinterpret_cast<const uchar *>(der.constData());
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(d2i_PUBKEY(nullptr, &cursor, der.size()),
                                                                  EVP_PKEY_free);
    if (!key)
        return std::nullopt;

    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                              EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0
        || EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) <= 0
        || EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) <= 0) {
        return std::nullopt;
    }

    QByteArray sealed(EVP_PKEY_size(key.get()), Qt::Uninitialized);
    size_t length = sealed.size();
    const auto *plain = reinterpret_cast<const uchar *>(data.constData());
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<uchar *>(sealed.data()), &length, plain, data.size()) <= 0)
        return std::nullopt;
    return sealed;
}

} // namespace

bool KRsaEncrypt::rsaEncrypt(const QString &publicKey, const QByteArray &data, QString &out)
{
    const std::optional<QByteArray> sealed = encrypt(QByteArray::fromBase64(publicKey.toLatin1()), data);
    if (!sealed) {
        // Left in the thread's queue, the error would be blamed on OpenSSL's next user.
        ERR_clear_error();
        return false;
    }
    out = QString::fromLatin1(sealed->toBase64());
    return true;
}
