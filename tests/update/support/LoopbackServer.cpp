#include "LoopbackServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

LoopbackServer::LoopbackServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                if (request->contains("\r\n\r\n"))
                    return;
                *request += socket->readAll();
                if (!request->contains("\r\n\r\n"))
                    return;
                const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
                answer(socket, words.value(1));
            });
        }
    });
}

QUrl LoopbackServer::url(const QString& path) const {
    return QUrl(QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void LoopbackServer::redirect(const QByteArray& path, const QByteArray& status, const QByteArray& location) {
    route(path, {Behaviour::Respond, status, "Location: " + location + "\r\n", {}});
}

void LoopbackServer::answer(QTcpSocket* socket, const QByteArray& path) {
    ++hits_[path];
    const Route route = routes_.value(path, {Behaviour::Respond, "404 Not Found", {}, "no such page"});
    if (route.behaviour == Behaviour::Silent)
        return;
    // A drip gives no length: it would go on until the connection closes.
    const QByteArray length = route.behaviour == Behaviour::Drip
                                  ? QByteArray()
                                  : "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    socket->write("HTTP/1.1 " + (route.status.isEmpty() ? QByteArray("200 OK") : route.status) + "\r\n" +
                  length + "Connection: close\r\n" + route.headers + "\r\n");
    switch (route.behaviour) {
        case Behaviour::Drip: {
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            timer->start(40);
            return;
        }
        case Behaviour::Truncate:
            socket->write(route.body.left(route.body.size() / 2));
            break;
        default:
            socket->write(route.body);
            break;
    }
    socket->disconnectFromHost();
}
