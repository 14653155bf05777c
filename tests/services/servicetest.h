#pragma once

#include "companions/downloadfailinfo.h"
#include "support/printers.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/wait.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <gmock/gmock.h>

#include <tuple>

/// Remembers the calls of a callback that takes these arguments.
template<typename... Arguments>
class Calls : public QList<std::tuple<Arguments...>>
{
public:
    auto callback()
    {
        return [this](const Arguments &...arguments) { this->append(std::tuple<Arguments...>(arguments...)); };
    }

    /// Waits for the next call and takes it off the list.
    std::tuple<Arguments...> take()
    {
        if (waitUntil([this] { return !this->isEmpty(); }))
            return this->takeFirst();
        ADD_FAILURE() << "the callback was not called";
        return {};
    }

    /// The same, giving only one argument.
    template<size_t Index = 0>
    auto next()
    {
        return std::get<Index>(take());
    }
};

using Failures = Calls<ktilboresnetwork::DownloadFailInfo>;

/// A host whose template service is a scripted server.
class ServiceTest : public testing::Test
{
protected:
    using Reply = TestServer::Reply;
    using FailKind = ktilboresnetwork::FailKind;

    TestServer server;
    TestHost host{{.user = "ann", .settings = {{"domains/tilboapiorv", server.url()}}}};
    Failures failures;
};

inline QJsonObject jsonOf(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.constData();
    return object;
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}
