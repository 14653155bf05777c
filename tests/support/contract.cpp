/*
 * Writes down what happens during a test on five channels, step by step, and compares the text
 * with a stored record. Signals of the environment add lines to the current step as they come,
 * while requests, document and screen are collected when a step ends. Every line has its varying
 * parts replaced as it is added, so replacement rules must be in place before the lines they are
 * meant for. The comparison takes the last snapshot, puts all steps into one list and reports the
 * differing lines under their step.
 */
#include "support/contract.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>
#include <QUrlQuery>
#include <QWebEngineView>

#include <dlfcn.h>

#include <algorithm>

#ifndef TOUR_RECORDS
// The directory that recordPath() puts before a record's name, unless the build defines it.
#define TOUR_RECORDS ""
#endif

using Channel = ContractRecord::Channel;

namespace {

// The limit for one failure message. Step headings count towards it in the real diff; the plain
// listing allows this many lines for each side.
constexpr int shownDifferences = 12;
// Past that many cells the diff only shows where the records part.
constexpr qint64 maxDiffCells = 16'000'000;

// These names stand at the start of the lines in the stored records, so a changed name makes every
// record with such a line differ.
const char *channelName(Channel channel)
{
    switch (channel) {
    case Channel::Telemetry:
        return "telemetry";
    case Channel::Store:
        return "store";
    case Channel::Page:
        return "page";
    case Channel::Document:
        return "document";
    case Channel::Screen:
        return "screen";
    }
    return "";
}

// The order in which the channels follow each other within a step of the record.
constexpr Channel channels[] = {Channel::Telemetry, Channel::Store, Channel::Page, Channel::Document, Channel::Screen};

bool updating()
{
    // An unset variable, or one that is not a number, gives 0 and leaves the records alone.
    return qEnvironmentVariableIntValue("PLOTBAY_UPDATE_RECORDS") != 0;
}

QString recordPath(const QString &name)
{
    return QString(TOUR_RECORDS) + '/' + name + ".txt";
}

// Headers that the network stack writes by itself, whoever sends the request.
const QByteArrayList ownHeaders = {"host",       "content-length", "connection", "accept-encoding", "accept-language",
                                   "user-agent", "accept"};

/// Whether the class, or a class that it derives from within one module, was defined by the add-in's library.
bool isAddInClass(const QMetaObject *meta)
{
    // An entry speaks for that one class and not for its bases, so a cached false still sends the
    // walk on to the superclass.
    static QHash<const QMetaObject *, bool> known;
    for (; meta; meta = meta->superClass()) {
        const auto cached = known.constFind(meta);
        if (cached != known.cend()) {
            if (*cached)
                return true;
            continue;
        }
        // dladdr() tells which loaded file holds the meta-object, and that is the library the
        // class was linked into. An address in no loaded file counts as not the add-in's.
        Dl_info info{};
        const bool ours =
            dladdr(meta, &info) != 0 && info.dli_fname && QString(info.dli_fname).endsWith("/libplotbay.so");
        known.insert(meta, ours);
        if (ours)
            return true;
    }
    return false;
}

// Windows of these classes are recorded whole, whoever defined the class. They are matched by
// name, which needs none of their headers.
bool isBoxOrToast(const QWidget *widget)
{
    return widget->inherits("KLiteToastWidget") || widget->inherits("QMessageBox") || widget->inherits("QTipLabel")
           || widget->inherits("KLiteContentDlg");
}

// Backslashes go first, or those added for quotes and line breaks would be doubled. Escaping line
// breaks also keeps each entry on one line, which the comparison relies on when it splits the
// stored file.
QString quoted(QString text)
{
    text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
    return '"' + text + '"';
}

// A star marks a checked item and an exclamation mark a disabled one, so a checked, disabled item
// 12 with a tooltip reads 12*! "Pie". An item without an id goes by its class name.
QString galleryItems(const KGalleryView *view)
{
    const KGalleryAbstractModel *model = view->model();
    if (!model)
        return {};
    QStringList items;
    for (int index = 0; index < model->count(); ++index) {
        const KGalleryModelAbstractItem *item = model->element(index);
        QString text = item->property("vantorItemFlag").toString();
        if (text.isEmpty())
            text = item->metaObject()->className();
        if (item->isChecked())
            text += '*';
        if (!item->isEnabled())
            text += '!';
        if (!item->toolTip().isEmpty())
            text += ' ' + quoted(item->toolTip());
        items << text;
    }
    return " items=[" + items.join(", ") + ']';
}

/// One line for the widget, or nothing for one that says nothing of its own.
QString describe(const QWidget *widget)
{
    QString line = widget->metaObject()->className();
    // This decides whether the widget gets a line at all. Being checked or disabled adds to a line
    // but is not reason enough for one.
    bool says = isAddInClass(widget->metaObject());
    const QString name = widget->objectName();
    // Names that begin with qt_ are those Qt gives to its internal widgets.
    if (!name.isEmpty() && !name.startsWith("qt_")) {
        line += '#' + name;
        says = true;
    }
    if (widget->isWindow() && !widget->windowTitle().isEmpty()) {
        line += " title=" + quoted(widget->windowTitle());
        says = true;
    }
    // Asking for the property covers labels, buttons and input fields alike. A widget without it
    // returns an invalid value, which fails the type check.
    const QVariant text = widget->property("text");
    if (text.userType() == QMetaType::QString && !text.toString().isEmpty()) {
        line += ' ' + quoted(text.toString());
        says = true;
    }
    if (!widget->toolTip().isEmpty()) {
        line += " tip=" + quoted(widget->toolTip());
        says = true;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && button->isChecked())
        line += " checked";
    if (!widget->isEnabled())
        line += " disabled";
    // A web view's address is in the page channel, where it comes when it is asked for rather than when it loads.
    if (qobject_cast<const QWebEngineView *>(widget))
        says = true;
    if (const auto *gallery = qobject_cast<const KGalleryView *>(widget)) {
        line += galleryItems(gallery);
        says = true;
    }
    return says ? line : QString();
}

// A widget that says nothing is left out and its children take its depth, so a mere container
// neither shows nor shifts the indentation. Child windows are skipped because screen() comes to
// them by itself.
void describeTree(const QWidget *widget, int depth, QStringList &lines)
{
    if (!widget->isVisible())
        return;
    const QString line = describe(widget);
    if (!line.isEmpty()) {
        lines << QString(depth * 2, ' ') + line;
        ++depth;
    }
    // A web view's own children are the browser's business.
    if (qobject_cast<const QWebEngineView *>(widget))
        return;
    for (const QObject *child : widget->children()) {
        if (const auto *childWidget = qobject_cast<const QWidget *>(child); childWidget && !childWidget->isWindow())
            describeTree(childWidget, depth, lines);
    }
}

/// The add-in's widgets under this one, each with all that it holds.
void findAddInWidgets(const QWidget *widget, QStringList &lines)
{
    if (!widget->isVisible())
        return;
    if (isAddInClass(widget->metaObject())) {
        describeTree(widget, 1, lines);
        // The description above already covers everything inside, so going further would list
        // nested add-in widgets twice.
        return;
    }
    for (const QObject *child : widget->children()) {
        if (const auto *childWidget = qobject_cast<const QWidget *>(child); childWidget && !childWidget->isWindow())
            findAddInWidgets(childWidget, lines);
    }
}

QStringList screen()
{
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    // Their order in the application's list is that of their creation, which need not be that of the tour.
    const auto key = [](const QWidget *window) {
        return QString(window->metaObject()->className()) + window->objectName() + window->windowTitle();
    };
    // Windows with equal keys keep their order in the application's list.
    std::stable_sort(windows.begin(), windows.end(),
                     [&](const QWidget *a, const QWidget *b) { return key(a) < key(b); });
    QStringList lines;
    for (const QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        QStringList inside;
        // A window of the add-in, a box or a toast is described in full. Of any other window only
        // the add-in's widgets inside it are taken.
        if (isBoxOrToast(window) || isAddInClass(window->metaObject()))
            describeTree(window, 1, inside);
        else
            findAddInWidgets(window, inside);
        // Without anything to tell, the window's title line is left out too.
        if (inside.isEmpty())
            continue;
        QString title = QString("window ") + window->metaObject()->className();
        if (!window->objectName().isEmpty())
            title += '#' + window->objectName();
        if (!window->windowTitle().isEmpty())
            title += " title=" + quoted(window->windowTitle());
        lines << title << inside;
    }
    return lines;
}

// A description may be JSON written as hexadecimal digits: "7b7d" is the object {} and gives
// tag={}. Whatever does not decode to a JSON object is shown as it stands, and an empty
// description adds nothing.
QString tag(const QString &description)
{
    const QByteArray json = QByteArray::fromHex(description.toLatin1());
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (description.isEmpty() || !document.isObject())
        return description.isEmpty() ? QString() : " description=" + quoted(description);
    return " tag=" + QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QString shapeLine(const standin::Shape &shape)
{
    QString line = QString("shape %1").arg(shape.id);
    if (!shape.chart) {
        line += " text " + quoted(shape.text);
    } else {
        QJsonObject chart = shape.chart->toJson();
        // Data and look are taken out of the object before it is printed; the line gives only the
        // number of series and a short hash in their place.
        const QJsonObject data = chart.take("data").toObject();
        const QJsonObject look = chart.take("look").toObject();
        line += ' ' + QString::fromUtf8(QJsonDocument(chart).toJson(QJsonDocument::Compact));
        line += QString(" series=%1").arg(data["series"].toArray().size());
        // The look is long, and only its change matters here.
        line += " look="
                + QCryptographicHash::hash(QJsonDocument(look).toJson(QJsonDocument::Compact), QCryptographicHash::Sha1)
                      .toHex()
                      .left(8);
    }
    line += tag(shape.description);
    // The file name is enough, and keeps the line free of the folder.
    if (!shape.onlineStylePath.isEmpty())
        line += " styledFrom=" + QFileInfo(shape.onlineStylePath).fileName();
    if (shape.overridesTheme)
        line += " overridesTheme";
    return line;
}

QStringList documentLines(const standin::Document &document)
{
    QStringList lines;
    const standin::Selection &selection = document.selection();
    for (int index = 0; index < document.pages().size(); ++index) {
        const standin::Page &page = document.pages()[index];
        lines << QString("page %1 %2%3").arg(index).arg(quoted(page.name), index == selection.page ? " current" : "");
        for (const standin::Shape &shape : page.shapes)
            lines << "  " + shapeLine(shape) + (selection.shapeIds.contains(shape.id) ? " selected" : "");
    }
    const QUndoStack &undo = document.undoStack();
    QStringList steps;
    // The star marks the step done last. index() is the number of steps done, so with three steps
    // and an index of 2 the second has the star, and after undoing everything none has.
    for (int index = 0; index < undo.count(); ++index)
        steps << quoted(undo.text(index)) + (index + 1 == undo.index() ? "*" : "");
    lines << "undo [" + steps.join(", ") + ']';
    if (document.inTransaction())
        lines << "transaction open";
    if (document.isPreviewing())
        lines << "previewing";
    return lines;
}

QString fields(const QHash<QString, QString> &values, const std::function<QString(QString, QString)> &value)
{
    // A QHash has no dependable order, so the keys are sorted to give the same line in every run.
    QStringList keys = values.keys();
    keys.sort();
    QStringList parts;
    for (const QString &key : std::as_const(keys))
        parts << key + '=' + value(key, values[key]);
    return parts.join(", ");
}

QString channelLine(Channel channel, const QString &line)
{
    // Names are padded to nine characters, the length of "telemetry", so that the texts line up.
    return QString("%1 %2").arg(channelName(channel), -9).arg(line);
}

/// The section at the end of the record that lists, once each and sorted, what came at no particular step.
void appendWhenever(QStringList &lines, const QString &title, Channel channel, const QSet<QString> &taken)
{
    if (taken.isEmpty())
        return;
    QStringList sorted(taken.cbegin(), taken.cend());
    sorted.sort();
    lines << "== " + title;
    for (const QString &line : std::as_const(sorted))
        lines << channelLine(channel, line);
}

} // namespace

ContractRecord::ContractRecord(QString name, TestHost &host, const TestServer *server)
    : m_name(std::move(name))
    , m_host(host)
    , m_server(server)
{
    // Requests that the server had before this record began are counted as taken and stay out of
    // it.
    if (server) {
        vary(server->url(), "server");
        m_requestsTaken = server->requests().size();
    }
    if (!host.storeUrl().isEmpty())
        vary(host.storeUrl(), "store");
    vary(host.dataDir(), "data");
    vary(QDir::tempPath(), "tmp");
    // The same directory also turns up percent-encoded inside addresses, where the plain text
    // would not match.
    vary(QUrl::toPercentEncoding(host.dataDir()), "data");
    vary(QRegularExpression("127\\.0\\.0\\.1:(\\d+)"), "port");
    vary(QRegularExpression("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"), "uuid");
    varyField("event_time", "time");
    varyField("duration", "ms");
    varyField("encrypt_data", "encrypted");
    varyField("token", "wrapped-key");
    // The conditions on both sides demand exactly 32 digits, so a longer hash is not cut into an
    // id and a rest.
    numberIds(QRegularExpression("(?<![0-9a-f])[0-9a-f]{32}(?![0-9a-f])"), "id");
    // Not the add-in's: the lite core fetches its configuration as the host starts, whenever it gets to it, and the
    // tests' own round trips that let answers arrive go there too.
    ignoreRequests("/config/v1/remote");

    standin::Environment *environment = standin::Environment::instance();
    // The connections have no receiver object that would end them, so each is kept for the
    // destructor.
    m_connections << QObject::connect(
        environment, &standin::Environment::eventRecorded,
        [this](const QString &name, const QHash<QString, QString> &values, int) {
            const QString line = name + " | " + fields(values, [this](const QString &key, const QString &v) {
                                     return fieldValue(key, v);
                                 });
            // A counted event goes to the section at the end instead of the current step.
            if (m_countedEvents.contains(name))
                m_wheneverEvents.insert(normalised(line));
            else
                add(Channel::Telemetry, line);
        });
    m_connections << QObject::connect(
        environment, &standin::Environment::pageCalled,
        [this](const QString &method, const QString &arguments, const QString &result) {
            const QString line = "call " + method + ' ' + json(arguments.toUtf8()) + " -> " + json(result.toUtf8());
            // The text is looked for in the arguments as they came, before they are tidied or
            // normalised.
            const bool counted = std::any_of(m_countedCalls.cbegin(), m_countedCalls.cend(), [&](const auto &call) {
                return call.first == method && arguments.contains(call.second);
            });
            if (counted)
                m_wheneverCalls.insert(normalised(line));
            else
                add(Channel::Page, line);
        });
    m_connections << QObject::connect(environment, &standin::Environment::pageFunctionCalled,
                                      [this](const QString &function, const QString &text) {
                                          add(Channel::Page, "notify " + function + ' ' + json(text.toUtf8()));
                                      });
    m_connections << QObject::connect(environment, &standin::Environment::pageOpened, [this](const QUrl &url) {
        // With no method the line begins with a blank, which the trimming removes.
        add(Channel::Page,
            "open " + request("", url.toString(QUrl::RemoveQuery), url.query(QUrl::FullyDecoded), {}, {}).trimmed());
    });
    // add() writes to the last step, so there has to be one before the first signal arrives.
    m_steps.append(Step{"start", {}});
}

ContractRecord::~ContractRecord()
{
    // The handlers hold a pointer to this record, and the environment may go on emitting after it
    // is gone.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
}

// What has happened up to now belongs to the step that ends, so it is collected before the new one
// is begun.
void ContractRecord::step(const QString &title)
{
    takeSnapshots();
    m_steps.append(Step{title, {}});
}

// Adds an intermediate state to the current step. Document and screen get lines only if they
// changed since the last snapshot.
void ContractRecord::snapshot()
{
    takeSnapshots();
}

void ContractRecord::vary(const QString &text, const QString &name)
{
    // An empty text would match between all characters.
    if (text.isEmpty())
        return;
    m_texts.append({text, '<' + name + '>'});
    // Longer texts are replaced first. With /tmp/x as data and /tmp as tmp, /tmp/x/a becomes
    // <data>/a and not <tmp>/x/a.
    std::ranges::sort(m_texts, std::greater{}, [](const auto &entry) { return entry.first.size(); });
}

// Patterns are applied in the order in which they were added, after the fixed texts and the
// numbered ids.
void ContractRecord::vary(const QRegularExpression &pattern, const QString &name)
{
    m_patterns.append({pattern, '<' + name + '>'});
}

void ContractRecord::numberIds(const QRegularExpression &pattern, const QString &name)
{
    m_numbered.append({pattern, name});
}

void ContractRecord::varyField(const QString &field, const QString &name)
{
    // Without a name the field's own name stands for the value. A second call for the same field
    // replaces the first.
    m_fields.insert(field, '<' + (name.isEmpty() ? field : name) + '>');
}

void ContractRecord::ignoreRequests(const QString &pathPrefix)
{
    m_ignoredPaths << pathPrefix;
}

// Calls of this method whose arguments contain the given text are listed once at the end, for
// calls that come at no fixed step. How often they came is not kept.
void ContractRecord::countPageCalls(const QString &method, const QString &holding)
{
    m_countedCalls.append({method, holding});
}

void ContractRecord::countEvents(const QString &name)
{
    m_countedEvents << name;
}

void ContractRecord::countRequests(const QString &pathPrefix)
{
    // Requests under this prefix are listed at the end by method and path alone, without query,
    // headers or body.
    m_countedPaths << pathPrefix;
}

void ContractRecord::collapseRepeats()
{
    // Takes effect when the lines are put together, so it also covers steps already recorded.
    m_collapseRepeats = true;
}

void ContractRecord::add(Channel channel, const QString &line)
{
    // Normalising on arrival numbers the ids in the order in which they first appear, and leaves
    // earlier lines untouched by rules added later.
    m_steps.last().lines[channel] << normalised(line);
}

void ContractRecord::takeRequests()
{
    if (!m_server)
        return;
    const QList<TestServer::Request> requests = m_server->requests();
    // Only requests since the last call are looked at, which counts on the server's list growing
    // at its end.
    for (int index = m_requestsTaken; index < requests.size(); ++index) {
        const TestServer::Request &taken = requests[index];
        const QString path = taken.url.path();
        const auto prefix = std::find_if(m_countedPaths.cbegin(), m_countedPaths.cend(),
                                         [&](const QString &p) { return path.startsWith(p); });
        // Ignoring comes before counting: a path that matches both kinds of prefix is dropped.
        if (std::any_of(m_ignoredPaths.cbegin(), m_ignoredPaths.cend(),
                        [&](const QString &p) { return path.startsWith(p); }))
            continue;
        if (prefix != m_countedPaths.cend()) {
            m_whenever.insert(normalised(taken.method + ' ' + path));
            continue;
        }
        add(Channel::Store,
            request(taken.method, path, taken.url.query(QUrl::FullyDecoded), taken.headers, taken.body));
    }
    m_requestsTaken = requests.size();
}

void ContractRecord::takeSnapshots()
{
    // Signals still in the queue belong to this step, and the widgets must have reached their
    // final state before they are described.
    drainEvents();
    takeRequests();
    Step &step = m_steps.last();
    QStringList document;
    for (const QString &line : documentLines(m_host.document()))
        document << normalised(line);
    // An unchanged document adds nothing, so a step shows the document only where something
    // happened to it. The first snapshot has it in any case, as the undo line is always there.
    if (document != m_lastDocument)
        step.lines[Channel::Document] << document;
    m_lastDocument = document;

    QStringList shown;
    for (const QString &line : screen())
        shown << normalised(line);
    // A screen that has become empty is written as (nothing), to tell it from one that has not
    // changed.
    if (shown != m_lastScreen)
        step.lines[Channel::Screen] << (shown.isEmpty() ? QStringList{"(nothing)"} : shown);
    m_lastScreen = shown;
}

QString ContractRecord::normalised(QString text)
{
    // The order matters: fixed texts first, then ids, then patterns, so that a known address is
    // replaced as a whole before the port pattern can reach into it.
    for (const auto &[from, to] : m_texts)
        text.replace(from, to);
    for (const auto &[pattern, name] : std::as_const(m_numbered)) {
        QString result;
        int last = 0;
        for (auto match = pattern.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // A new id has the number 0 here and gets the next one for its name. An id seen before
            // keeps its number through the whole record, so ids a, b, a give <id-1>, <id-2>,
            // <id-1>.
            int &number = m_numbers[name + ' ' + found.captured()];
            if (number == 0)
                number = ++m_lastNumber[name];
            result += text.mid(last, found.capturedStart() - last) + QString("<%1-%2>").arg(name).arg(number);
            last = found.capturedEnd();
        }
        text = result + text.mid(last);
    }
    for (const auto &[pattern, to] : m_patterns) {
        QString result;
        int last = 0;
        for (auto match = pattern.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // A pattern with a group that took part in the match loses only that group; otherwise
            // the whole match is replaced.
            const int group = found.lastCapturedIndex() >= 1 ? 1 : 0;
            result += text.mid(last, found.capturedStart(group) - last) + to;
            last = found.capturedEnd(group);
        }
        text = result + text.mid(last);
    }
    return text;
}

QString ContractRecord::fieldValue(const QString &field, const QString &value) const
{
    // A field known to vary gives its placeholder whatever the value; others pass unchanged.
    return m_fields.value(field, value);
}

QString ContractRecord::json(const QByteArray &text) const
{
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Text that does not parse is recorded as it came, in quotes.
    if (error.error != QJsonParseError::NoError)
        return quoted(QString::fromUtf8(text));
    // Members whose values vary are replaced wherever they stand.
    std::function<QJsonValue(const QJsonValue &)> tidy = [&](const QJsonValue &value) -> QJsonValue {
        if (value.isObject()) {
            QJsonObject object = value.toObject();
            for (auto member = object.begin(); member != object.end(); ++member) {
                // The whole value is replaced, even when it is an object or an array, and nothing
                // inside it is looked at.
                if (m_fields.contains(member.key()))
                    *member = m_fields[member.key()];
                else
                    *member = tidy(*member);
            }
            return object;
        }
        if (value.isArray()) {
            QJsonArray array = value.toArray();
            for (auto element = array.begin(); element != array.end(); ++element)
                *element = tidy(*element);
            return array;
        }
        // A member that holds JSON text is shown as the JSON it holds.
        if (value.isString()) {
            const QByteArray inner = value.toString().toUtf8();
            // The first character is a quick test that spares ordinary strings the parsing. The
            // call to json() then tidies the inner text by the same rules, however deeply it is
            // nested.
            if ((inner.startsWith('{') || inner.startsWith('[')) && !QJsonDocument::fromJson(inner).isNull())
                return QJsonValue(json(inner));
        }
        return value;
    };
    const QJsonValue tidied = tidy(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    document = tidied.isObject() ? QJsonDocument(tidied.toObject()) : QJsonDocument(tidied.toArray());
    // QJsonObject keeps its members sorted by key, so the sender's order does not show.
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QString ContractRecord::request(const QByteArray &method, const QString &path, const QString &query,
                                const QMap<QByteArray, QByteArray> &headers, const QByteArray &body) const
{
    QString line = QString::fromLatin1(method) + ' ' + path;
    QList<QPair<QString, QString>> items = QUrlQuery(query).queryItems(QUrl::FullyDecoded);
    // Query items are sorted, so b=2&a=1 and a=1&b=2 give the same line.
    std::sort(items.begin(), items.end());
    QStringList parts;
    for (const auto &[key, value] : std::as_const(items))
        parts << key + '=' + fieldValue(key, value);
    if (!parts.isEmpty())
        line += " ? " + parts.join('&');
    for (auto header = headers.cbegin(); header != headers.cend(); ++header) {
        if (!ownHeaders.contains(header.key()))
            line += " [" + header.key() + ": " + fieldValue(header.key(), header.value()) + ']';
    }
    if (!body.isEmpty()) {
        const QString type = headers.value("content-type");
        // A form has the syntax of a query, so this method formats it too, with neither method nor
        // path: the body a=1 reads form ? a=1.
        if (type.contains("x-www-form-urlencoded"))
            line += " form " + request("", "", QString::fromUtf8(body), {}, {}).trimmed();
        else
            line += " body " + json(body);
    }
    return line;
}

QStringList ContractRecord::lines() const
{
    QStringList lines{"# " + m_name};
    for (const Step &step : m_steps) {
        lines << "== " + step.title;
        for (Channel channel : channels) {
            // A copy, so that sorting leaves the step as it was and the list can be made again.
            QStringList taken = step.lines.value(channel);
            // Snapshots keep their order; what arrives during a step is sorted.
            if (channel != Channel::Document && channel != Channel::Screen) {
                // The order of arrival within a step can differ from run to run, so it is not part
                // of what is compared.
                taken.sort();
                if (m_collapseRepeats)
                    taken.removeDuplicates();
            }
            for (const QString &line : std::as_const(taken))
                lines << channelLine(channel, line);
        }
    }
    appendWhenever(lines, "events at some time in the tour", Channel::Telemetry, m_wheneverEvents);
    appendWhenever(lines, "at some time in the tour", Channel::Store, m_whenever);
    appendWhenever(lines, "page calls at some time in the tour", Channel::Page, m_wheneverCalls);
    return lines;
}

testing::AssertionResult ContractRecord::matches()
{
    // The closing snapshot is taken once; another call adds none.
    if (!m_finished) {
        takeSnapshots();
        m_finished = true;
    }
    const QStringList actual = lines();
    QFile file(recordPath(m_name));
    // When records are being updated nothing is compared: the new text replaces the file and the
    // test passes.
    if (updating()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return testing::AssertionFailure() << "cannot write " << file.fileName().toStdString();
        file.write((actual.join('\n') + '\n').toUtf8());
        return testing::AssertionSuccess();
    }
    if (!file.open(QIODevice::ReadOnly))
        return testing::AssertionFailure()
               << "no reviewed record " << file.fileName().toStdString() << "; PLOTBAY_UPDATE_RECORDS=1 writes one";
    // Leaving out empty parts drops the one after the final line break. No recorded line is empty,
    // as each has its heading or channel in front.
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    if (expected == actual)
        return testing::AssertionSuccess();

    // The hunk between what the two share at the start and at the end.
    int first = 0;
    while (first < expected.size() && first < actual.size() && expected[first] == actual[first])
        ++first;
    int fromEnd = 0;
    // The lines already matched at the start are subtracted, so that none is counted twice. For a,
    // b against a, b, b the start takes two, the end none, and the last b remains as the
    // difference.
    while (fromEnd < expected.size() - first && fromEnd < actual.size() - first
           && expected[expected.size() - 1 - fromEnd] == actual[actual.size() - 1 - fromEnd])
        ++fromEnd;
    const auto stepOf = [](const QStringList &lines, int index) {
        // Goes up from the line to the nearest step heading. The index may lie just past the end,
        // when the shorter list ran out, and is then moved back to the last line.
        for (int at = std::min(index, lines.size() - 1); at >= 0; --at) {
            if (lines[at].startsWith("== "))
                return lines[at].mid(3);
        }
        return QString("start");
    };
    // Within that hunk, the lines that only one side has, found through their longest common subsequence.
    const QStringList before = expected.mid(first, expected.size() - fromEnd - first);
    const QStringList after = actual.mid(first, actual.size() - fromEnd - first);
    QStringList differences;
    // The product is formed in 64 bits, as it can exceed an int for long records.
    if (static_cast<qint64>(before.size()) * after.size() <= maxDiffCells) {
        // common[i][j] is the length of the longest common subsequence of what is left from i and
        // from j on. The extra row and column of zeros stand for an exhausted side.
        std::vector<std::vector<int>> common(before.size() + 1, std::vector<int>(after.size() + 1, 0));
        // Filled from the end, since each cell needs its neighbours below and to the right.
        for (int i = before.size() - 1; i >= 0; --i) {
            for (int j = after.size() - 1; j >= 0; --j)
                common[i][j] =
                    before[i] == after[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
        int i = 0, j = 0;
        QString shownStep;
        while ((i < before.size() || j < after.size()) && differences.size() < shownDifferences) {
            if (i < before.size() && j < after.size() && before[i] == after[j]) {
                ++i, ++j;
                continue;
            }
            // A line is dropped from the stored side if that keeps at least as much in common as
            // skipping one of the new side. A tie goes to the removal, so a replaced line shows as
            // - first and + after it.
            const bool removed = j == after.size() || (i < before.size() && common[i + 1][j] >= common[i][j + 1]);
            // Steps are named by the new record, also for lines that only the stored one has.
            const QString step = stepOf(actual, first + j);
            if (step != shownStep)
                differences << "in step \"" + (shownStep = step) + "\":";
            differences << (removed ? "- " + before[i++] : "+ " + after[j++]);
        }
    } else {
        // Too large for the table: the start of each side is listed without matching the lines in
        // between.
        differences << "in step \"" + stepOf(actual, first) + "\":";
        for (int at = 0; at < before.size() && at < shownDifferences; ++at)
            differences << "- " + before[at];
        for (int at = 0; at < after.size() && at < shownDifferences; ++at)
            differences << "+ " + after[at];
    }
    // The whole record beside the test, for a diff of one's own.
    QFile whole(QDir::current().filePath(m_name + ".actual.txt"));
    if (whole.open(QIODevice::WriteOnly | QIODevice::Truncate))
        whole.write((actual.join('\n') + '\n').toUtf8());
    auto failure = testing::AssertionFailure();
    failure << "the record of " << m_name.toStdString() << " differs from " << file.fileName().toStdString()
            << " (the whole record is in " << whole.fileName().toStdString()
            << "; PLOTBAY_UPDATE_RECORDS=1 rewrites the copy)\n";
    for (const QString &line : std::as_const(differences))
        failure << line.toStdString() << '\n';
    return failure;
}
