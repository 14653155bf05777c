#include "standin/store/keyring.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace standin::store {
namespace {

constexpr int RsaBits = 2048;
// Three primes are sound at this size, and are found several times faster than two.
constexpr int RsaPrimes = 3;
constexpr int AesKeySize = 32;
constexpr int AesBlockSize = 16;

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

const unsigned char *in(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

unsigned char *out(QByteArray &bytes)
{
    return reinterpret_cast<unsigned char *>(bytes.data());
}

bool writeNewKey(const QString &path)
{
    const KeyContext context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY *made = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), RsaBits) <= 0
        || EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), RsaPrimes) <= 0
        || EVP_PKEY_keygen(context.get(), &made) <= 0)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(made, EVP_PKEY_free);

    const Bio pem(BIO_new(BIO_s_mem()), BIO_free);
    if (!pem || !PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return false;
    char *text = nullptr;
    const long length = BIO_get_mem_data(pem.get(), &text);

    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(text, length) == length && file.commit();
}

std::optional<QByteArray> decrypt(const QByteArray &key, const QByteArray &iv, const QString &cipherText)
{
    if (key.size() != AesKeySize || iv.size() != AesBlockSize)
        return std::nullopt;
    const QByteArray cipher = QByteArray::fromBase64(cipherText.toLatin1());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray plain(cipher.size() + AesBlockSize, 0);
    int length = 0;
    int tail = 0;
    if (!context || !EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, in(key), in(iv))
        || !EVP_DecryptUpdate(context.get(), out(plain), &length, in(cipher), cipher.size())
        || !EVP_DecryptFinal_ex(context.get(), out(plain) + length, &tail))
        return std::nullopt;
    return plain.left(length + tail);
}

} // namespace

std::optional<Keyring> Keyring::open(const QString &path)
{
    if (!QFile::exists(path) && !writeNewKey(path))
        return std::nullopt;
    const Bio pem(BIO_new_file(QFile::encodeName(path), "r"), BIO_free);
    EVP_PKEY *key = pem ? PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key)
        return std::nullopt;
    return Keyring(key);
}

Keyring::Keyring(EVP_PKEY *key)
    : m_key(key, EVP_PKEY_free)
{}

QByteArray Keyring::publicKey() const
{
    QByteArray der(i2d_PUBKEY(m_key.get(), nullptr), 0);
    unsigned char *cursor = out(der);
    i2d_PUBKEY(m_key.get(), &cursor);
    return der.toBase64();
}

QByteArray Keyring::iv(Purpose purpose) const
{
    // The vectors are public, and every message has a key of its own; deriving them saves keeping them.
    return QCryptographicHash::hash(publicKey() + char(purpose), QCryptographicHash::Sha256).left(AesBlockSize);
}

std::optional<QByteArray> Keyring::unseal(Purpose purpose, const QString &wrappedKey, const QString &cipherText) const
{
    return decrypt(unwrap(wrappedKey), iv(purpose), cipherText);
}

std::optional<QByteArray> Keyring::unsealPageText(const QString &wrappedKeyAndIv, const QString &cipherText) const
{
    const QByteArray secret = unwrap(wrappedKeyAndIv);
    return decrypt(secret.left(AesKeySize), secret.mid(AesKeySize), cipherText);
}

QByteArray Keyring::unwrap(const QString &wrapped) const
{
    const QByteArray cipher = QByteArray::fromBase64(wrapped.toLatin1());
    const KeyContext context(EVP_PKEY_CTX_new(m_key.get(), nullptr), EVP_PKEY_CTX_free);
    QByteArray plain(EVP_PKEY_get_size(m_key.get()), 0);
    size_t length = plain.size();
    if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0
        || EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) <= 0
        || EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) <= 0
        || EVP_PKEY_decrypt(context.get(), out(plain), &length, in(cipher), cipher.size()) <= 0)
        return {};
    return plain.left(int(length));
}

} // namespace standin::store
