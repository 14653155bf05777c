#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

/// Changes a JSON object by putting in extreme values and pieces from the seed.
/// Changes to single bytes would rarely get past Qt's JSON reader, whose branches libFuzzer cannot see.
class JsonMutator
{
public:
    explicit JsonMutator(const QByteArray &seed);

    QByteArray mutate(const QByteArray &input, quint32 randomSeed);

private:
    void learn(const QString &key, const QJsonValue &value);
    QJsonValue mutateValue(const QString &key, const QJsonValue &value);
    QJsonObject mutateObject(QJsonObject object);
    QJsonArray mutateArray(const QString &key, QJsonArray array);
    QJsonArray variationsOf(const QString &key, const QJsonValue &example);
    QString mutateText(const QString &text);
    QJsonValue sample(const QString &key);
    bool oneIn(int count) { return m_random.bounded(count) == 0; }

    QJsonObject m_seed;
    /// The seed's values by their key; an array's elements stand under the array's key and "[]".
    QHash<QString, QJsonArray> m_samples;
    QStringList m_keys;
    QRandomGenerator m_random;
};
