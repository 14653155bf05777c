/*
 * Mutates JSON inputs while keeping them mostly well-formed. The constructor collects the seed's
 * values by key, descending into objects, arrays and strings that hold JSON. mutate() then walks
 * down from the input's top object through mutateObject(), mutateArray() and mutateValue(),
 * usually changing one place, where it puts a collected value of the same key or an extreme one.
 * These methods share m_random, which mutate() seeds anew for each input.
 */
#include "fuzz/engine/jsonmutator.h"

#include <QJsonDocument>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

/// An array of the seed that is longer is a list of examples, of which an input takes a few.
constexpr int ExampleListSize = 20;

static QJsonArray extremeValues()
{
    QJsonArray values = QJsonDocument::fromJson(R"([
        null, true, false, [], {}, [[]], [null], 0, 1, -1, 2, 0.5, -0.5, 1e-320, 255, 4096, 8192, 8193, 65536, 16777216,
        2147483647, -2147483648, 2147483648, 4294967297, 9223372036854775807, -9223372036854775808, 1e19, 1e300,
        1.7e308, -1.7e308, "", " ", "0", "-1", "nan", "inf", "%1%2%n", ".", "..", "../x", "..\\x", "/", "a\u0000b",
        "\ud800", "\u202e\ud83d\ude00", "a\r\nb: c", "<img src=x>", "{}", "http://", "http://[", "http://a.invalid/",
        "http://a.invalid/chart/..", "https://a.invalid/chart", "file:///etc/passwd", "javascript:0"
    ])")
                            .array();
    values.append(QString(5000, 'w'));
    constexpr int depth = 1010; // Just within what Qt reads, and beyond what jsoncpp does.
    values.append(QJsonDocument::fromJson(QByteArray(depth, '[') + QByteArray(depth, ']')).array());
    return values;
}

static QByteArray toText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// LLVMFuzzerMutate() works in place and returns the new length. The 16 appended bytes are room to
// grow: a text of 10 bytes may become up to 26 long, and truncate() cuts off what was not used.
static QByteArray mutateBytes(QByteArray bytes)
{
    constexpr int room = 16;
    const int size = bytes.size();
    bytes.append(room, ' ');
    bytes.truncate(int(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(bytes.data()), size, bytes.size())));
    return bytes;
}

JsonMutator::JsonMutator(const QByteArray &seed)
    : m_seed(QJsonDocument::fromJson(seed).object())
{
    // Learning comes before the long lists are emptied below, so their elements stay available as
    // samples although m_seed no longer has them.
    for (auto member = m_seed.constBegin(); member != m_seed.constEnd(); ++member)
        learn(member.key(), member.value());
    m_keys = m_samples.keys();
    // The order of a QHash may differ between runs. Sorted, the same random number picks the same
    // key again.
    m_keys.sort();
    for (QJsonValueRef member : m_seed) {
        if (member.toArray().size() > ExampleListSize)
            member = QJsonArray();
    }
}

QByteArray JsonMutator::mutate(const QByteArray &input, quint32 randomSeed)
{
    m_random.seed(randomSeed);
    // Malformed inputs are cut ones: others soon repeat a key, and Qt's reader then leaks the first value.
    if (oneIn(50))
        return input.left(m_random.bounded(input.size() + 1));
    // Text that does not parse gives an empty object, so the mutation then starts from the seed.
    const QJsonObject object = QJsonDocument::fromJson(input).object();
    return toText(mutateObject(object.isEmpty() || oneIn(20) ? m_seed : object));
}

void JsonMutator::learn(const QString &key, const QJsonValue &value)
{
    // A value that is no array counts as size 0 here and is kept. With {"params": [{"id": 1}]} the
    // array is stored under "params", the object under "params[]" and 1 under "id".
    if (value.toArray().size() <= ExampleListSize)
        m_samples[key].append(value);
    const QJsonObject object =
        value.isString() ? QJsonDocument::fromJson(value.toString().toUtf8()).object() : value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        learn(member.key(), member.value());
    for (const QJsonValue element : value.toArray())
        learn(key + "[]", element);
}

QJsonValue JsonMutator::mutateValue(const QString &key, const QJsonValue &value)
{
    static const QJsonArray extremes = extremeValues();
    // Most changes are for the leaves, which is where the arguments are.
    if (value.isObject() && !oneIn(16))
        return mutateObject(value.toObject());
    if (value.isArray() && !oneIn(16))
        return mutateArray(key, value.toArray());
    if (value.isString() && oneIn(3))
        return mutateText(value.toString());
    // Also reached by one in 16 objects and arrays, which are then replaced as a whole.
    return oneIn(3) ? sample(key) : extremes[m_random.bounded(extremes.size())];
}

QJsonObject JsonMutator::mutateObject(QJsonObject object)
{
    if (object.isEmpty() || oneIn(16)) {
        // m_keys must not be empty, which a seed with at least one member ensures.
        const QString key = m_keys[m_random.bounded(m_keys.size())];
        object[key] = sample(key);
        return object;
    }
    // Rather a member that has more inside.
    const QStringList keys = object.keys();
    QString key = keys[m_random.bounded(keys.size())];
    // Up to three more draws while the chosen member is neither an object nor an array; after that
    // a plain value is taken as well.
    for (int tries = 0; tries < 3 && !object.value(key).isObject() && !object.value(key).isArray(); ++tries)
        key = keys[m_random.bounded(keys.size())];
    if (oneIn(16))
        object.remove(key);
    else
        object[key] = mutateValue(key, object.value(key));
    return object;
}

QJsonArray JsonMutator::mutateArray(const QString &key, QJsonArray array)
{
    const QString elementKey = key + "[]";
    // Only elements with more than 20 samples get here, so those of long example lists. The whole
    // array is then replaced by variations of one example.
    if (m_samples.value(elementKey).size() > ExampleListSize && oneIn(4))
        return variationsOf(elementKey, sample(elementKey));
    // Short inputs run fast, so an array grows the less the longer it is.
    if (array.isEmpty() || oneIn(4 * array.size())) {
        array.insert(m_random.bounded(array.size() + 1), sample(elementKey));
        return array;
    }
    const int index = m_random.bounded(array.size());
    // A single element is never removed here, only changed.
    if (array.size() > 1 && oneIn(6))
        array.removeAt(index);
    else
        array[index] = mutateValue(elementKey, array.at(index));
    return array;
}

/// Coverage does not lead to the one value that overflows, so every example also gets many values at a go.
QJsonArray JsonMutator::variationsOf(const QString &key, const QJsonValue &example)
{
    constexpr int count = 24;
    QJsonArray variations;
    // Each variation starts from the same example, so changes do not pile up from one to the next.
    while (variations.size() < count)
        variations.append(mutateValue(key, example));
    return variations;
}

QString JsonMutator::mutateText(const QString &text)
{
    // Text that holds a JSON object with members is changed as an object and written back as text.
    // Other text, "{}" included, is changed by bytes, and fromUtf8() replaces what is no longer
    // valid UTF-8.
    const QJsonObject inner = QJsonDocument::fromJson(text.toUtf8()).object();
    return QString::fromUtf8(inner.isEmpty() ? mutateBytes(text.toUtf8()) : toText(mutateObject(inner)));
}

QJsonValue JsonMutator::sample(const QString &key)
{
    const QJsonArray samples = m_samples.value(key);
    // A key without samples yields null.
    return samples.isEmpty() ? QJsonValue() : samples[m_random.bounded(samples.size())];
}
