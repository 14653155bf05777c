#include "services/payload/sealedtext.h"

#include "dizaver/kaesencrypt.h"
#include "dizaver/krsaencrypt.h"

std::optional<SealedText> sealText(const QByteArray &plain, const QString &publicKey, const QString &iv)
{
    constexpr int keyLength = 32;

    QByteArray key;
    SealedText sealed;
    if (!KAesEncrypt::generateAesKey(key, keyLength) || !KRsaEncrypt::rsaEncrypt(publicKey, key, sealed.wrappedKey)
        || !KAesEncrypt::aesEncryptCBCMode(key, QByteArray::fromHex(iv.toLatin1()), plain, sealed.ciphertext)
        || sealed.ciphertext.isEmpty()) {
        return std::nullopt;
    }
    return sealed;
}
