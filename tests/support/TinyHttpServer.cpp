/*
 * Answers local test requests from a table of paths: each accepted socket's readyRead calls
 * answer, which waits for the whole header, counts the request and, unless silent, writes one
 * complete response for the requested path and then disconnects.
 */
#include "support/TinyHttpServer.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTcpSocket>

namespace zorvex::testviews {

TinyHttpServer::TinyHttpServer(QObject* parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        // The loop drains every pending socket, since one newConnection signal can stand for
        // several connections.
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool TinyHttpServer::start() { return listen(QHostAddress::LocalHost, 0); }

QString TinyHttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

QByteArray TinyHttpServer::picture(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TinyHttpServer::answer(QTcpSocket* socket)
{
    // The bytes read so far are kept in a property of the socket, so a request split over several
    // readyRead signals builds up until the blank line that ends the headers; a body after that
    // line is not waited for.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) return;
    ++requests_;
    if (silent_) return;
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    // The path is the second word of the request line, so "GET /a HTTP/1.1" gives "/a", and the
    // table key must match it exactly, query string included.
    const QString path = words.size() > 1 ? QString::fromUtf8(words[1]) : QString();
    Answer a = answers_.value(path, Answer{404, "text/html", "<html><head><title>404 Not Found</title></head></html>"});
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + (a.status == 200 ? " OK" : " Error") + "\r\n";
    reply += "Content-Type: " + a.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    if (!a.location.isEmpty()) reply += "Location: " + a.location + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += a.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace zorvex::testviews
