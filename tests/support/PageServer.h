#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zorvex::testrefresh {

// A real web server on 127.0.0.1 (python3 -m http.server on a free port) serving a temporary
// folder, or a folder given, the way the refresh server serves its pages. A misbehaving one
// (hostile_page_server.py) sends a page the way its ".how" file beside it says: cut, dripped,
// stalled, oversized, with another status or length (see that script).
class PageServer {
public:
    enum class Kind { Plain, Misbehaving };

    explicit PageServer(Kind kind = Kind::Plain);
    explicit PageServer(const QString& folder);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Starts the server and waits until it takes connections; false (and why) when it cannot.
    bool start(QString* error = nullptr);
    void stop();

    QString baseUrl() const;
    quint16 port() const { return port_; }
    const QString& folder() const { return folder_; }

    // Writes <folder>/Refresh/<league>/<key>.html as UTF-8 (or the bytes given).
    void writePage(const QString& league, const QString& key, const QString& html) const;
    void writePageBytes(const QString& league, const QString& key, const QByteArray& bytes) const;
    void removePage(const QString& league, const QString& key) const;
    // How the misbehaving server sends that page: a JSON object ({"cut": 300, "length": false}).
    void writeHow(const QString& league, const QString& key, const QByteArray& json) const;
    // The misbehaving server's requests so far: "PATH BODY_BYTES_SENT" (-1: the client left first).
    QStringList requestLog() const;

    // A port on 127.0.0.1 that nothing listens on right now.
    static quint16 freePort();

private:
    // <folder>/Refresh/<league>/<key><suffix>, its folder made.
    QString pageFile(const QString& league, const QString& key, const QString& suffix) const;

    QTemporaryDir dir_;
    QString folder_;
    Kind kind_ = Kind::Plain;
    QProcess process_;
    quint16 port_ = 0;
};

// A refresh page titled `title` that carries the records, one a line ("K:###(payload)###").
QString refreshPage(const QString& title, const QStringList& records);
// One record as a page carries it.
QString refreshRecord(QChar kind, const QString& payload);

// The application object that network requests and event loops need in logic tests.
void ensureCoreApplication();

} // namespace zorvex::testrefresh
