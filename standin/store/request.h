#pragma once

#include <QJsonObject>
#include <QString>

namespace httplib {
struct Request;
}

namespace standin::store {

/// Thrown while serving a request, to answer it with an error.
struct Refusal
{
    enum Status { BadRequest = 400, Unauthorized = 401, NotFound = 404, ServerError = 500 };

    Status status;
    QString message;
};

/// The JSON object in the text; refuses anything else, calling it by the name.
QJsonObject requireObject(const QByteArray &text, const QString &name);

/// What a client sent.
class Request
{
public:
    /// Refuses a POST whose body is neither a form nor a JSON object.
    explicit Request(const httplib::Request &request);

    /// The members of a JSON body, or else the items of the query and the form, as texts.
    const QJsonObject &fields() const { return m_fields; }
    /// A group of the route's pattern.
    QString captured(int group) const;
    /// The name in the account cookie; empty when nobody is signed in.
    QString user() const;
    QString requireUser() const;

private:
    const httplib::Request &m_request;
    QJsonObject m_fields;
};

} // namespace standin::store
