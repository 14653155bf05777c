#include "services/payload/precisedata.h"

#include "companions/iktilbobase.h"
#include "companions/iktilbocore.h"
#include "companions/iktilbodocumentinfoservice.h"
#include "dizaver/jsonhelper.h"
#include "services/companions/companions.h"
#include "services/document/hostaccess.h"
#include "services/network/responsecache.h"
#include "services/payload/sealedtext.h"
#include "services/util/variantmaps.h"
#include "zorbit/settings.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace {

constexpr char keySchemeVersion[] = "20160113";

QVariantMap documentData(const QString &key)
{
    IKTilboCore *core = tilboCore();
    return core ? core->documentData(key, {}) : QVariantMap();
}

} // namespace

PreciseData buildPreciseData()
{
    const QVariantMap content = documentData("docContent");
    const std::optional<SealedText> sealed =
        sealText(QJsonDocument(QJsonObject::fromVariantMap(content)).toJson(), zorbit::serviceKey("documentPublicKey"),
                 zorbit::serviceKey("documentIv"));
    if (!sealed)
        return {};

    QVariantMap data = documentData("docTemplateId");
    QVariantMap related = data.take("related_resources").toMap();
    // A document that the service already knows needs no list of what it uses.
    const bool hasIdentity =
        !data.value("resource_uuid").toString().isEmpty() || data.value("preview_id").toLongLong() != 0;
    QString cacheKey;
    if (hasIdentity) {
        cacheKey = paramsToken({data, content});
    } else {
        QJsonObject info;
        collectDocumentInfo(info);
        uniteMaps(related, info.toVariantMap());
        data.insert("related_resources", related);
        cacheKey = paramsToken({data, content, related});
    }

    data.insert("kv", keySchemeVersion);
    data.insert("token", sealed->wrappedKey);
    data.insert("encrypt_data", sealed->ciphertext);
    return {cacheKey, data};
}

void collectDocumentInfo(QJsonObject &out)
{
    static constexpr const char *resourceClasses[] = {"29", "8", "13", "71", "70"};

    IKDocument *document = activeDocument();
    IKTilboCore *core = document ? tilboCore() : nullptr;
    IKTilboDocumentInfoService *service = core ? core->documentInfoService() : nullptr;
    if (!service)
        return;

    const QJsonObject info = JsonHelper::convertStringToQJson(service->documentInfo(document));
    for (const char *resourceClass : resourceClasses) {
        if (info.contains(resourceClass))
            out.insert(resourceClass, info[resourceClass]);
    }
}

void encryptWithTilboBase(const QString &text, QVariantMap &env)
{
    if (IKTilboBase *base = tilboBase())
        base->encryptText(text, env);
    env.insert("md5", QString(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper()));
}
