#pragma once

#include <QString>

/// Texts shared by all add-ins of the process: entry "GetTilboSharedMemory" of the module "ktilbobase".
class IKTilboSharedMemory
{
public:
    /// An unknown key gives the empty text.
    virtual void value(QString &out, const QString &group, const QString &key) = 0;
    virtual void setValue(const QString &group, const QString &key, const QString &value) = 0;

protected:
    ~IKTilboSharedMemory() = default;
};
