#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

class QColor;
class QTcpSocket;

namespace zorvex::testviews {

// A very small HTTP server on 127.0.0.1 for tests: answers GET requests from a table of paths
// (any other path gets 404), or, when silent, accepts connections and never answers.
class TinyHttpServer : public QTcpServer {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QByteArray location;  // sent as a Location header when not empty (a redirect)
    };

    explicit TinyHttpServer(QObject* parent = nullptr);

    bool start();  // listens on a free port of 127.0.0.1
    QString base() const;  // "http://127.0.0.1:PORT/"
    void setAnswer(const QString& path, const Answer& answer) { answers_.insert(path, answer); }
    void setSilent(bool silent) { silent_ = silent; }
    int requestCount() const { return requests_; }

    // A small PNG picture.
    static QByteArray picture(int width, int height, const QColor& color);

private:
    void answer(QTcpSocket* socket);

    QHash<QString, Answer> answers_;
    bool silent_ = false;
    int requests_ = 0;
};

} // namespace zorvex::testviews
