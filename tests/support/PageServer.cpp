/*
 * Runs a python3 web server as a child process on a local port and prepares the files it serves.
 * start picks a port, launches the plain or misbehaving server and polls until a connection
 * succeeds, retrying with a new port; stop, which the destructor also calls, ends the child. The
 * page helpers write under <folder>/Refresh/<league>/, and the free functions build the record
 * pages that tests put there.
 */
#include "support/PageServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace zorvex::testrefresh {

// dir_ is declared before folder_, so the temporary folder already exists when its path is copied.
PageServer::PageServer(Kind kind) : folder_(dir_.path()), kind_(kind) {}

PageServer::PageServer(const QString& folder) : folder_(folder) {}

PageServer::~PageServer() { stop(); }

quint16 PageServer::freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool PageServer::start(QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A port taken between the probe and the start shows as an early exit: try another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The probed port is free only at that moment; if the server cannot bind it, the child
        // exits, the wait loop ends early and the next attempt takes a fresh port.
        port_ = freePort();
        if (port_ == 0) return fail(QStringLiteral("no free port on 127.0.0.1"));
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        // Both outputs go to the null device, so the server's logging never fills a pipe that
        // nobody reads.
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        const QStringList program = kind_ == Kind::Plain
                                        ? QStringList{QStringLiteral("-m"), QStringLiteral("http.server")}
                                        : QStringList{QStringLiteral(ZORVEX_TEST_SUPPORT_DIR "/hostile_page_server.py")};
        process_.start(QStringLiteral("python3"), program + QStringList{QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                                                                        QString::number(port_), QStringLiteral("--directory"),
                                                                        folder_});
        if (!process_.waitForStarted(10000)) return fail(QStringLiteral("python3 does not start: ") + process_.errorString());
        // A started process is not yet listening: it tries to connect for up to 200 ms, pausing 20
        // ms between tries, for up to 15 seconds or until the child exits.
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(200)) return true;
            QThread::msleep(20);
        }
        process_.kill();
        process_.waitForFinished(5000);
    }
    return fail(QStringLiteral("the page server did not take connections"));
}

void PageServer::stop()
{
    if (process_.state() == QProcess::NotRunning) return;
    // Asks the child to end first, and kills it only if it is still running after five seconds.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString PageServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QString PageServer::pageFile(const QString& league, const QString& key, const QString& suffix) const
{
    const QString dir = QDir(folder_).filePath(QStringLiteral("Refresh/") + league);
    QDir().mkpath(dir);
    return QDir(dir).filePath(key + suffix);
}

void PageServer::writePageBytes(const QString& league, const QString& key, const QByteArray& bytes) const
{
    QFile file(pageFile(league, key, QStringLiteral(".html")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void PageServer::writePage(const QString& league, const QString& key, const QString& html) const
{
    writePageBytes(league, key, html.toUtf8());
}

void PageServer::removePage(const QString& league, const QString& key) const
{
    // No folder is made here, and removing a page that does not exist does nothing.
    QFile::remove(QDir(folder_).filePath(QStringLiteral("Refresh/%1/%2.html").arg(league, key)));
}

void PageServer::writeHow(const QString& league, const QString& key, const QByteArray& json) const
{
    QFile file(pageFile(league, key, QStringLiteral(".how")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(json);
}

QStringList PageServer::requestLog() const
{
    QFile file(QDir(folder_).filePath(QStringLiteral("requests.log")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // SkipEmptyParts drops the empty piece after the last newline, so a log of two requests gives
    // two entries.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString refreshRecord(QChar kind, const QString& payload)
{
    // For kind G and payload 7, the record is G:###(7)###.
    return QString(kind) + QStringLiteral(":###(") + payload + QStringLiteral(")###");
}

QString refreshPage(const QString& title, const QStringList& records)
{
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") + title
           + QStringLiteral("</title>\n</head>\n<body>\n<pre>\n") + records.join(QLatin1Char('\n'))
           + QStringLiteral("\n</pre>\n</body>\n</html>\n");
}

void ensureCoreApplication()
{
    if (QCoreApplication::instance()) return;
    // QCoreApplication keeps references to argc and argv, so they are static to outlive it.
    static int argc = 1;
    static char name[] = "zorvex_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);  // lives for the whole test program
}

} // namespace zorvex::testrefresh
