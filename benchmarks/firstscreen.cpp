/*
 * Times how long the Insert Chart dialog takes, after a change of type, to show a picture in each
 * cell in view, and sets that against the bare work behind it. A first change records where the
 * cells are and which requests were made, split into lists and pictures; the later runs are
 * checked against these and replay them. The cold run empties the caches and is compared with
 * fetching and drawing the same content. The warm run may make no request and is compared with
 * reading the picture files from disk and drawing them.
 */
#include "benchmarks/dialogrig.h"
#include "benchmarks/figures.h"

#include <QDir>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSvgRenderer>

using Request = TestServer::Request;

namespace {

constexpr int Rounds = 15;
// The floor sends its lists first and its pictures after them, so two such delays, 60 ms, are the
// least that a cold run of it can take.
constexpr int ServerDelayMs = 30;

/// All that the floors have of a gallery: a surface of the dialog's size, on which pictures fill cell after cell.
class BareScreen
{
public:
    explicit BareScreen(const QSize &cellSize)
        : m_cellSize(cellSize)
    {}

    void draw(int index, const QString &name, const QByteArray &content)
    {
        // Cells fill the surface row by row. With cells 200 wide on a surface of 1280 there are 6
        // columns, so index 8 lands in column 2 of row 1, at x = 400.
        const int columns = m_surface.width() / m_cellSize.width();
        const QRect cell({index % columns * m_cellSize.width(), index / columns * m_cellSize.height()}, m_cellSize);
        QPainter painter(&m_surface);
        if (name.endsWith(".svg")) {
            QSvgRenderer picture(content);
            require(picture.isValid(), "the floor gets its pictures");
            picture.render(&painter, cell);
        } else {
            // Other formats are decoded and scaled within the cell with their proportions kept, so
            // they may leave part of it bare.
            const QImage picture = QImage::fromData(content);
            require(!picture.isNull(), "the floor gets its pictures");
            painter.drawImage(cell.topLeft(),
                              picture.scaled(m_cellSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }

private:
    QSize m_cellSize;
    QImage m_surface{DialogSize, QImage::Format_ARGB32_Premultiplied};
};

/// Changes the type in a dialog that has just been opened on another, and so holds no decoded picture of it.
class TypeChange
{
public:
    /// A first change, with empty caches, shows where the cells are and which requests that takes.
    TypeChange()
    {
        m_rig.server.use(
            [](TestServer &front) { front.script("*", TestServer::Reply::forward().delayed(ServerDelayMs)); });
        openOnOtherType();
        m_rig.chooseType(ClusteredColumn);
        m_cells = m_rig.settle();
        // The size of a cell is known only now, which is why the screen is an optional that starts
        // out empty.
        m_screen.emplace(m_cells.first().size());
        for (const Request &request : newRequests())
            (request.method == "POST" ? m_lists : m_pictures).append(request);
        m_rig.close();
    }

    double cold()
    {
        emptyCaches();
        // With the caches empty, the change has to repeat as many requests as the first one made.
        return change(m_lists.size() + m_pictures.size());
    }

    double warm() { return change(0); }

    /// The pictures' addresses are in the replies, so they can only be asked for when those have come.
    double fetchAndDraw()
    {
        return millisecondsOf([this] {
            fetch(m_lists, [](int, const QByteArray &reply) {
                require(QJsonDocument::fromJson(reply)["result"] == "ok", "the floor gets its replies");
            });
            fetch(m_pictures, [this](int index, const QByteArray &content) {
                m_screen->draw(index, m_pictures[index].url.fileName(), content);
            });
        });
    }

    double readAndDraw()
    {
        return millisecondsOf([this] {
            for (int index = 0; index < m_pictures.size(); ++index) {
                // The cached file bears the last part of the picture's address as its name, so the
                // recorded requests are enough to find it, and its ending still tells draw() the
                // format.
                QFile file(addInPath("image/" + m_pictures[index].url.fileName()));
                require(file.open(QIODevice::ReadOnly), "the pictures are on disk");
                m_screen->draw(index, file.fileName(), file.readAll());
            }
        });
    }

private:
    QString addInPath(const QString &name) const { return m_rig.host.dataDir() + "/onlinechart/" + name; }

    QList<Request> newRequests() { return m_rig.server.requests().mid(m_earlierRequests); }

    void openOnOtherType()
    {
        m_rig.open(StackedColumn);
        m_rig.settle();
        // Requests up to here belong to the opening. With 12 of them, newRequests() answers those
        // from index 12 on.
        m_earlierRequests = m_rig.server.requests().size();
    }

    double change(int expectedRequests)
    {
        openOnOtherType();
        m_rig.wipeScreen();
        const double time = millisecondsOf([this] {
            m_rig.chooseType(ClusteredColumn);
            m_rig.waitForPictures(m_cells);
        });
        // Checked after the clock has stopped. Another count would mean that the caches were not
        // in the state the figure is about.
        require(newRequests().size() == expectedRequests, "ours and the floor make the same requests");
        m_rig.close();
        // The painting that follows the closing has to be over before the next run is timed.
        waitForStillScreen();
        return time;
    }

    void emptyCaches() const
    {
        QDir(addInPath("image")).removeRecursively();
        {
            // The inner scope destroys the connection object and its query before removeDatabase,
            // which must not be called while either is still in use.
            QSqlDatabase replies = QSqlDatabase::addDatabase("QSQLITE", "replies");
            replies.setDatabaseName(addInPath("localstorage.db"));
            require(replies.open() && QSqlQuery(replies).exec("DELETE FROM entries"), "the stored replies go");
        }
        QSqlDatabase::removeDatabase("replies");
    }

    /// Sends them all at once, and hands each answer on as it comes.
    void fetch(const QList<Request> &requests, const std::function<void(int, const QByteArray &)> &take)
    {
        QList<QNetworkReply *> replies;
        for (const Request &request : requests) {
            QNetworkRequest outgoing(m_serverUrl + request.url.toString());
            for (const char *header : {"content-type", "cookie"})
                outgoing.setRawHeader(header, request.headers.value(header));
            replies << (request.method == "POST" ? m_network.post(outgoing, request.body) : m_network.get(outgoing));
        }
        // Called again and again by the wait. A reply that has been taken leaves a null in its
        // place, so it is handed on once, and the wait ends when the list holds nothing but nulls.
        // An empty list ends it at once.
        const auto takeFinished = [&] {
            for (int index = 0; index < replies.size(); ++index) {
                if (replies[index] && replies[index]->isFinished()) {
                    take(index, replies[index]->readAll());
                    std::exchange(replies[index], nullptr)->deleteLater();
                }
            }
            return replies.count(nullptr) == replies.size();
        };
        require(waitUntil(takeFinished), "the floor's requests are answered");
    }

    DialogRig m_rig;
    // Asking the server for its address blocks until the server's thread answers; keeping the
    // answer takes that out of the timed fetch.
    const QString m_serverUrl = m_rig.server.url();
    int m_earlierRequests = 0;
    QList<QRect> m_cells;
    QList<Request> m_lists;
    QList<Request> m_pictures;
    std::optional<BareScreen> m_screen;
    QNetworkAccessManager m_network;
};

} // namespace

Samples firstScreenCold()
{
    TypeChange change;
    return interleave(
        Rounds, [&] { return change.cold(); }, [&] { return change.fetchAndDraw(); });
}

// Both sides need the files that the constructor's first change left on disk, and no run here
// empties the caches.
Samples firstScreenWarm()
{
    TypeChange change;
    return interleave(
        Rounds, [&] { return change.warm(); }, [&] { return change.readAndDraw(); });
}
