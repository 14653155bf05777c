#include "companions/iktilbobase.h"
#include "companions/iktilbosharedmemory.h"
#include "dizaver/kaesencrypt.h"
#include "dizaver/krsaencrypt.h"
#include "standin/companions/ktilbobase/network.h"
#include "zorbit/settings.h"

#include <QHash>
#include <QPair>

namespace {

class TextEncryption final : public IKTilboBase
{
public:
    void encryptText(const QString &text, QVariantMap &env) override
    {
        constexpr int keyLength = 32;
        constexpr int ivLength = 16;

        QByteArray secret;
        QString wrappedSecret;
        QString ciphertext;
        if (!KAesEncrypt::generateAesKey(secret, keyLength + ivLength)
            || !KRsaEncrypt::rsaEncrypt(zorbit::serviceKey("pagePublicKey"), secret, wrappedSecret)
            || !KAesEncrypt::aesEncryptCBCMode(secret.left(keyLength), secret.right(ivLength), text.toUtf8(),
                                               ciphertext)) {
            return;
        }
        env.insert("kv", "1");
        env.insert("sk", wrappedSecret);
        env.insert("en", ciphertext);
    }
};

class SharedMemory final : public IKTilboSharedMemory
{
public:
    void value(QString &out, const QString &group, const QString &key) override { out = m_values.value({group, key}); }

    void setValue(const QString &group, const QString &key, const QString &value) override
    {
        m_values.insert({group, key}, value);
    }

private:
    QHash<QPair<QString, QString>, QString> m_values;
};

} // namespace

extern "C" Q_DECL_EXPORT IKTilboNetWork *GetTilboNetWork()
{
    static standin::Network network;
    return &network;
}

extern "C" Q_DECL_EXPORT IKTilboBase *GetTilboBase()
{
    static TextEncryption encryption;
    return &encryption;
}

extern "C" Q_DECL_EXPORT IKTilboSharedMemory *GetTilboSharedMemory()
{
    static SharedMemory memory;
    return &memory;
}
