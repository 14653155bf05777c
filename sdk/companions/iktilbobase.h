#pragma once

#include <QString>
#include <QVariantMap>

/// Text encryption for the store: entry "GetTilboBase" of the module "ktilbobase".
class IKTilboBase
{
public:
    /// Sets "kv" (the key scheme's version), "sk" (the wrapped key) and "en" (the ciphertext) in env.
    /// Leaves env alone when the text cannot be encrypted.
    virtual void encryptText(const QString &text, QVariantMap &env) = 0;

protected:
    ~IKTilboBase() = default;
};
