#include "standin/store/request.h"

#include <QJsonDocument>

#include <httplib.h>

namespace standin::store {

QJsonObject requireObject(const QByteArray &text, const QString &name)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        throw Refusal{Refusal::BadRequest, name + " is not a JSON object"};
    return document.object();
}

Request::Request(const httplib::Request &request)
    : m_request(request)
{
    // Clients label a body as a form unless told otherwise, so the body has the last word.
    const bool isForm = request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")
                        && !request.body.starts_with('{');
    if (request.method == "POST" && !isForm) {
        m_fields = requireObject(QByteArray::fromStdString(request.body), "the body");
        return;
    }
    for (const auto &[name, value] : request.params)
        m_fields[QString::fromStdString(name)] = QString::fromStdString(value);
}

QString Request::captured(int group) const
{
    return QString::fromStdString(m_request.matches[group]);
}

QString Request::user() const
{
    // The server has already decoded the header, so a semicolon may be part of the name. There is no other cookie.
    return QString::fromStdString(m_request.get_header_value("Cookie")).section("plotbay_user=", 1);
}

QString Request::requireUser() const
{
    const QString name = user();
    if (name.isEmpty())
        throw Refusal{Refusal::Unauthorized, "not signed in"};
    return name;
}

} // namespace standin::store
