#include "services/payload/sealedtext.h"

#include "dizaver/kaesencrypt.h"
#include "dizaver/krsaencrypt.h"

#include <algorithm>

namespace {

// Decoding skips what is not a digit, so a mistyped vector would still give sixteen bytes, only not the service's.
bool isVectorText(const QString &iv)
{
    constexpr int digits = 32;
    const auto isDigit = [](QChar c) {
        const char16_t u = c.toLower().unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
    };
    return iv.size() == digits && std::all_of(iv.begin(), iv.end(), isDigit);
}

} // namespace

std::optional<SealedText> sealText(const QByteArray &plain, const QString &publicKey, const QString &iv)
{
    constexpr int keyLength = 32;

    if (!isVectorText(iv))
        return std::nullopt;

    QByteArray key;
    SealedText sealed;
    if (!KAesEncrypt::generateAesKey(key, keyLength) || !KRsaEncrypt::rsaEncrypt(publicKey, key, sealed.wrappedKey)
        || !KAesEncrypt::aesEncryptCBCMode(key, QByteArray::fromHex(iv.toLatin1()), plain, sealed.ciphertext)
        || sealed.ciphertext.isEmpty()) {
        return std::nullopt;
    }
    return sealed;
}
