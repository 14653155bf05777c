#include "companions/ikjsapiservice.h"

#include <QHash>

namespace {

/// A chart service that answers as the test says. "test.answer" sets the reply of every other method from then
/// on; "test.lastCall" gives the arguments of the latest call of the method named in its "method", and
/// "test.lastNotify" the dynamic properties of the notify object that came with it.
class RecordingJsApiService final : public IKJsApiService
{
public:
    QVariant call(KJsApiNotify *notify, const QString &method, const QVariantMap &args) override
    {
        if (method == "test.answer") {
            m_answer = args.value("answer");
            return {};
        }
        if (method == "test.lastCall")
            return m_calls.value(args.value("method").toString());
        if (method == "test.lastNotify")
            return m_notifies.value(args.value("method").toString());
        m_calls.insert(method, args);
        m_notifies.insert(method, propertiesOf(notify));
        return m_answer;
    }

private:
    static QVariantMap propertiesOf(const QObject *object)
    {
        QVariantMap properties;
        for (const QByteArray &name : object ? object->dynamicPropertyNames() : QList<QByteArray>())
            properties.insert(name, object->property(name));
        return properties;
    }

    QVariant m_answer;
    QHash<QString, QVariantMap> m_calls;
    QHash<QString, QVariantMap> m_notifies;
};

} // namespace

extern "C" IKJsApiService *GetJsApiService()
{
    static RecordingJsApiService service;
    return &service;
}
