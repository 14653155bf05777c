#include "dizaver/kaesencrypt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

const uchar *bytes(const QByteArray &array)
{
    return reinterpret_cast<const uchar *>(array.constData());
}

} // namespace

bool KAesEncrypt::generateAesKey(QByteArray &key, int length)
{
    if (length <= 0)
        return false;
    QByteArray random(length, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<uchar *>(random.data()), length) != 1)
        return false;
    key = random;
    return true;
}

bool KAesEncrypt::aesEncryptCBCMode(const QByteArray &key, const QByteArray &iv, const QByteArray &plain, QString &out)
{
    const EVP_CIPHER *cipher = EVP_aes_256_cbc();
    if (key.size() != EVP_CIPHER_key_length(cipher) || iv.size() != EVP_CIPHER_iv_length(cipher))
        return false;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray sealed(plain.size() + EVP_CIPHER_block_size(cipher), Qt::Uninitialized);
    auto *target = reinterpret_cast<uchar *>(sealed.data());
    int length = 0;
    int tail = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv)) != 1
        || EVP_EncryptUpdate(context.get(), target, &length, bytes(plain), plain.size()) != 1
        || EVP_EncryptFinal_ex(context.get(), target + length, &tail) != 1) {
        return false;
    }
    out = QString::fromLatin1(sealed.left(length + tail).toBase64());
    return true;
}
