#pragma once

#include <QString>
#include <QVariant>

/// One call from a page: what the page sent ("callback" and "params") and the result object that goes back to it
/// when the slot returns.
class KxWebViewJSContext
{
public:
    /// Takes the call from the text of a JSON object; false, leaving an empty call, for any other text.
    bool parse(const QString &json);

    QVariant getValue(const QString &key, const QVariant &defaultValue = {}) const;
    /// Empty unless the value under the key is an array.
    QVariantList getArray(const QString &key) const;
    QVariantMap convertToMap() const { return m_call; }

    /// Writes one key at the top of the result object.
    void setResultValue(const QString &key, const QVariant &value) { m_result.insert(key, value); }
    QVariantMap result() const { return m_result; }

private:
    QVariantMap m_call;
    QVariantMap m_result;
};
