#include "companions/ikjsapiservice.h"

#include <QHash>

namespace {

/// A chart service that answers as the test says. "test.answer" sets the reply of every other method from then
/// on; "test.lastCall" gives the arguments of the latest call of the method named in its "method".
class RecordingJsApiService final : public IKJsApiService
{
public:
    QVariant call(KJsApiNotify *, const QString &method, const QVariantMap &args) override
    {
        if (method == "test.answer") {
            m_answer = args.value("answer");
            return {};
        }
        if (method == "test.lastCall")
            return m_calls.value(args.value("method").toString());
        m_calls.insert(method, args);
        return m_answer;
    }

private:
    QVariant m_answer;
    QHash<QString, QVariantMap> m_calls;
};

} // namespace

extern "C" IKJsApiService *GetJsApiService()
{
    static RecordingJsApiService service;
    return &service;
}
