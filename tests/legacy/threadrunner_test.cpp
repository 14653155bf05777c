/*
 * Tests the runners that execute tasks on the default, the UI or a new thread, and the message
 * runner, which receives messages from other processes. The thread tests cover the choice of
 * thread, racing first posts and what becomes of delayed tasks when their runner is destroyed. For
 * the message runner, message() builds the bytes, sendFromChild() sends them from a forked
 * process, and Receiver records what arrives.
 */
#include "legacy/thread/kthreadrunnerfordefault.h"
#include "legacy/thread/kthreadrunnerformessage.h"
#include "legacy/thread/runnerregistry.h"
#include "os/messagewindow.h"
#include "support/testhost.h"

#include <QDataStream>
#include <QSemaphore>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <thread>

using namespace tilbo::base;
using Type = KThreadRunnerType;

namespace {

// A delay that is not meant to run out during a test. A task posted with it runs because its
// runner ends.
constexpr int Never = 3'600'000;

QThread *threadOfTask(Type type)
{
    // Shared with the task, so that a task which runs only after the wait has given up still has a
    // valid place to write to.
    const auto thread = std::make_shared<std::atomic<QThread *>>();
    KThreadRunner::postTaskTo(type, [thread](auto &) { *thread = QThread::currentThread(); }, {});
    EXPECT_TRUE(waitUntil([&] { return thread->load(); }));
    return *thread;
}

TEST(ThreadRunner, EachKindRunsTasksOnItsThread)
{
    TestHost host;
    QThread *worker = threadOfTask(Type::Default);
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_EQ(threadOfTask(Type::Default), worker);
    EXPECT_EQ(threadOfTask(Type::Ui), QThread::currentThread());
    // A value outside the known kinds is refused, and its task must not run.
    EXPECT_FALSE(KThreadRunner::postTaskTo(static_cast<Type>(7), [](auto &) { FAIL(); }, {}));

    const QPointer own(threadOfTask(Type::NewThread));
    EXPECT_THAT(own.data(), testing::Not(testing::AnyOf(worker, QThread::currentThread())));
    EXPECT_TRUE(waitUntil([&] { return own->isFinished(); }));

    // The weak pointer shows that quitting releases the registered runner. The post after it must
    // still find a thread.
    const QWeakPointer<KThreadRunner> runner = findOrCreateRunner("default");
    host.announceQuit();
    EXPECT_TRUE(runner.isNull());
    EXPECT_NE(threadOfTask(Type::Default), nullptr);
}

TEST(ThreadRunner, SimultaneousFirstPostsShareOnePoster)
{
    const TestHost host;
    for (int round = 0; round < 50; ++round) {
        // Only the first posts to a runner can race to create its poster, so each round needs a
        // new runner.
        KThreadRunnerForDefault runner;
        std::array<QThread *, 2> used{};
        std::barrier start(2);
        QSemaphore done;
        const auto post = [&](int index) {
            start.arrive_and_wait();
            // The index is copied because the task may run after post() has returned.
            runner.postTask([&, index](auto &) { used[index] = QThread::currentThread(), done.release(); }, {});
        };
        // Declared last, so both threads are joined before the barrier, the semaphore and the
        // runner they use are destroyed.
        const std::jthread first(post, 0), second(post, 1);
        ASSERT_TRUE(done.tryAcquire(2, 60'000));
        ASSERT_EQ(used[0], used[1]);
    }
}

TEST(ThreadRunner, DelayedTasksRunOnceOnTimeOrAtTheEnd)
{
    const TestHost host;
    std::atomic<int> runs = 0;
    // Adds 1 for a task that is not cancelled and 0 for one that is.
    const auto count = [&](const volatile bool &cancelled) { runs += !cancelled; };
    {
        KThreadRunnerForDefault runner;
        runner.postDelayTask(count, Never, {});
        runner.postDelayTask(count, Never, {});
        runner.postDelayTask(count, 1, {});
        ASSERT_TRUE(waitUntil([&] { return runs == 1; }));
    }
    // The short task has made it 1; the two long ones, run uncancelled at the runner's end, make
    // it 3.
    EXPECT_TRUE(waitUntil([&] { return runs == 3; }));
}

TEST(ThreadRunner, AQuitTaskMayOutliveItsRunner)
{
    QSemaphore runnerGone;
    std::atomic<bool> finished = false;
    const TestHost host;
    auto runner = std::make_unique<KThreadRunnerForDefault>();
    runner->postDelayTask([&](auto &) { runnerGone.acquire(), finished = true; }, Never, {});

    // Must return while the task is still blocked: the semaphore is released only afterwards, so a
    // runner that waited for its task would hang here.
    runner.reset();
    EXPECT_FALSE(finished);
    runnerGone.release();
    EXPECT_TRUE(waitUntil([&] { return finished.load(); }));
}

// The header has 12 bytes, 8 for the type and 4 for the size, lowest byte first. The size is a
// parameter of its own so that it can disagree with the content.
QByteArray message(quint64 type, quint32 size, const QByteArray &content)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << type << size;
    return header + content;
}

/// Sends the bytes from another process; true when they were acknowledged.
bool sendFromChild(const QString &path, const QByteArray &bytes)
{
    sockaddr_un address{AF_UNIX, {}};
    qstrncpy(address.sun_path, QFile::encodeName(path), sizeof address.sun_path);
    const pid_t child = fork();
    if (child == 0) {
        // A copy of the listening socket would keep it open after the window has gone.
        closefrom(STDERR_FILENO + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        char answer = 0;
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            send(fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
            // Ends the stream, so the receiver of a message that is too short can tell that no
            // more will come.
            shutdown(fd, SHUT_WR);
            recv(fd, &answer, 1, 0);
        }
        // The answer byte becomes the exit status. It stays 0 when connecting fails or no answer
        // comes, and only 1 counts as acknowledged.
        _exit(answer);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

class Receiver : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void threadRunnerNotify(const QVariantMap &message) { messages.append(message); }
    QList<QVariantMap> messages;
};

TEST(MessageRunner, HandsWholeMessagesOfAnotherProcessToItsReceivers)
{
    const TestHost host;
    Receiver queued, direct, removed;
    direct.setProperty("threadrunner_sync", true);
    auto runner = findOrCreateRunner("message");
    // queued is added twice but must get the message once.
    for (Receiver *receiver : {&queued, &queued, &direct, &removed})
        runner->addReceiver(receiver);
    runner->removeReceiver(&removed);
    ASSERT_TRUE(waitUntil([&] { return host.log().contains("windowName ThreadRunnerWindow_plotbay"); }));
    const QString path = os::messageWindowPath("DCDF7F48-842B-461A-8728-48A398E28834_plotbay");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther));

    // Announces 4 bytes and brings 3; the next message is complete but one byte over the limit.
    EXPECT_FALSE(sendFromChild(path, message(1, 4, "cut")));
    EXPECT_FALSE(sendFromChild(path, message(2, os::MaxCopyDataSize + 1, QByteArray(os::MaxCopyDataSize + 1, 'x'))));
    // Needs more than 32 bits: cut to those it would arrive as 7.
    constexpr qint64 WideType = Q_INT64_C(0x700000007);
    EXPECT_TRUE(sendFromChild(path, message(WideType, 3, "abc")));

    const QVariantMap expected{{"runner", "message"}, {"message", QVariantMap{{"type", WideType}, {"content", "abc"}}}};
    // With threadrunner_sync set, the message is there before this thread handles events; the
    // other receiver gets it only from drainEvents().
    EXPECT_THAT(direct.messages, testing::ElementsAre(expected));
    EXPECT_THAT(queued.messages, testing::IsEmpty());
    drainEvents();
    EXPECT_THAT(queued.messages, testing::ElementsAre(expected));
    EXPECT_THAT(removed.messages, testing::IsEmpty());

    // A long task keeps the window's thread alive past the runner.
    QSemaphore started, release;
    runner->postTask([&](auto &) { started.release(), release.acquire(); }, {});
    started.acquire();
    runner.reset();
    clearRunnerRegistry();
    release.release();
    // Whether this is acknowledged does not matter, only that the message reaches no receiver and
    // the socket file disappears.
    sendFromChild(path, message(3, 4, "late"));
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(path); }));
    EXPECT_EQ(direct.messages.size(), 1);
}

} // namespace

#include "threadrunner_test.moc"
