#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A plain-http server on 127.0.0.1 (a free port) that answers each path as its route says: a
// response, silence, a slow drip that never ends, or a body cut short. One request per connection.
class LoopbackServer : public QObject {
public:
    enum class Behaviour { Respond, Silent, Drip, Truncate };
    struct Route {
        Behaviour behaviour = Behaviour::Respond;
        QByteArray status;   // empty: "200 OK"
        QByteArray headers;  // extra header lines, each ending in "\r\n"
        QByteArray body;
    };

    LoopbackServer();

    QUrl url(const QString& path) const;
    void route(const QByteArray& path, const Route& route) { routes_[path] = route; }
    void page(const QByteArray& path, const QByteArray& body) {
        route(path, {Behaviour::Respond, {}, {}, body});
    }
    void redirect(const QByteArray& path, const QByteArray& status, const QByteArray& location);
    int hits(const QByteArray& path) const { return hits_.value(path); }

private:
    void answer(QTcpSocket* socket, const QByteArray& path);

    QTcpServer server_;
    QHash<QByteArray, Route> routes_;
    QHash<QByteArray, int> hits_;
};
