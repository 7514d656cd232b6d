/*
 * Accepts connections on a local port the system picks and records each request's path once its
 * head is complete. It then parks the socket until answer is called. Accepted sockets are children
 * of the server, and waiting_ holds them by QPointer, so a socket deleted meanwhile reads as null.
 */
#include "support/HeldPageServer.h"

#include <QHostAddress>

namespace zorvex::testrefresh {

HeldPageServer::HeldPageServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &HeldPageServer::takeConnections);
}

QString HeldPageServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

void HeldPageServer::takeConnections()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        // Each socket keeps its own partial head in a property, since a head can arrive over
        // several readyRead calls.
        socket->setProperty("head", QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void HeldPageServer::readRequest(QTcpSocket* socket)
{
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // The taken flag queues a socket only once; later bytes on it are stored but never queued
    // again.
    if (!head.contains("\r\n\r\n") || socket->property("taken").toBool()) return;
    socket->setProperty("taken", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
    paths_ << path;
    waiting_ << socket;
    emit requestReceived(path);
}

bool HeldPageServer::answer(const QString& html, int status)
{
    while (!waiting_.isEmpty()) {
        QPointer<QTcpSocket> socket = waiting_.takeFirst();
        // Sockets that are gone or no longer connected are dropped; answer returns false only when
        // none is left.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) continue;
        const QByteArray body = html.toUtf8();
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
        reply += "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size());
        reply += "\r\nConnection: close\r\n\r\n" + body;
        socket->write(reply);
        socket->disconnectFromHost();
        return true;
    }
    return false;
}

} // namespace zorvex::testrefresh
