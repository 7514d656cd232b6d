#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace zorvex::testrefresh {

// A web server in the test's own thread that holds every request until the test answers it
// (or never does): shows what happens while a page is still loading.
class HeldPageServer : public QObject {
    Q_OBJECT
public:
    HeldPageServer();

    QString baseUrl() const;
    // Paths of the requests received so far, in order.
    const QStringList& paths() const { return paths_; }
    // Answers the oldest waiting request with an HTML page and closes its connection.
    bool answer(const QString& html, int status = 200);

signals:
    // A whole request head has arrived; `path` is its target ("/Refresh/NBA/9.html").
    void requestReceived(const QString& path);

private:
    void takeConnections();
    void readRequest(QTcpSocket* socket);

    QTcpServer server_;
    QList<QPointer<QTcpSocket>> waiting_;
    QStringList paths_;
};

} // namespace zorvex::testrefresh
