#include "app/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr char Receipt = '\x06';
// A handover names a few paths; anything longer is not one of ours.
constexpr qint64 MaxMessage = 64 * 1024;
constexpr int PeerTimeoutMs = 5000;
// Later starts hand over and leave within moments; a crowd of idle peers is an attack on the
// process's open files (at the usual limit of 1,024 the server would stop accepting for good).
constexpr size_t MaxPeers = 32;
// A socket's address holds its path in 108 bytes, the final NUL included.
constexpr qsizetype MaxSocketPath = 107;
constexpr const char* SocketName = "quillmere.socket";

// A handover: its length as four bytes (big-endian), then the paths in UTF-8, each ended by a
// NUL, which no path can hold.
QByteArray Message(const QStringList& documents) {
    QByteArray body;
    for (const QString& d : documents)
        body += d.toUtf8() + '\0';
    const quint32 n = quint32(body.size());
    QByteArray head(4, '\0');
    for (int i = 0; i < 4; ++i)
        head[i] = char((n >> (8 * (3 - i))) & 0xff);
    return head + body;
}

// True when a copy of the program answers on `path`.
bool Answers(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

}  // namespace

QString SingleInstance::CheckRuntimeFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QString("the runtime folder \"%1\" is not an absolute path").arg(folder);
    struct stat st {};
    // lstat: a symbolic link is refused, whoever it points to.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return QString("the runtime folder %1 cannot be used: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return QString("the runtime folder %1 is not a folder").arg(folder);
    if (st.st_uid != ::geteuid())
        return QString("the runtime folder %1 belongs to another user").arg(folder);
    const unsigned mode = st.st_mode & 07777;
    if (mode != 0700)
        return QString("the runtime folder %1 has mode %2, not 0700").arg(folder).arg(mode, 4, 8, QChar('0'));
    // Known at once, instead of every start waiting for a socket that can never be reached.
    const qsizetype length = QFile::encodeName(QDir(folder).filePath(SocketName)).size();
    if (length > MaxSocketPath)
        return QString(
                   "the runtime folder %1 is too long for a socket (its path would have %2 bytes, at most "
                   "%3)")
            .arg(folder)
            .arg(length)
            .arg(MaxSocketPath);
    return {};
}

QString SingleInstance::RuntimeFolder(QString* error) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + QString("/quillmere-%1").arg(::geteuid());
        // mkdir never takes over a name that exists; the check below judges what is there.
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    const QString why = CheckRuntimeFolder(folder);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return {};
    }
    return folder;
}

SingleInstance::SingleInstance(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {
    if (!folder_.isEmpty())
        socketPath_ = QDir(folder_).filePath(SocketName);
}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close();  // removes the socket file before the lock goes
}

SingleInstance::Role SingleInstance::claim(const QStringList& documents, int waitMs) {
    if (folder_.isEmpty())
        return Role::Alone;
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath("quillmere.lock"));
    // The running copy keeps the lock for as long as it runs: only a dead holder's lock is stale.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock_->tryLock(0))
            return listen() ? Role::Primary : Role::Alone;
        if (lock_->error() != QLockFile::LockFailedError) {
            qWarning("Quillmere: cannot use the lock file in %s; running on its own", qPrintable(folder_));
            return Role::Alone;
        }
        // Another copy holds the lock; it may still be starting and not listen yet.
        if (HandOver(socketPath_, documents, int(std::max<qint64>(deadline.remainingTime(), 1000))))
            return Role::HandedOver;
        if (deadline.hasExpired()) {
            qWarning("Quillmere: the running copy does not answer; running on its own");
            return Role::Alone;
        }
        QThread::msleep(50);
    }
}

bool SingleInstance::HandOver(const QString& socketPath, const QStringList& documents, int waitMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(1000))
        return false;
    const QByteArray message = Message(documents);
    if (socket.write(message) != message.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(waitMs))
            return false;
    }
    // The receipt says the running copy has the documents; without it they may be lost.
    if (!socket.waitForReadyRead(waitMs) || socket.read(1) != QByteArray(1, Receipt))
        qWarning("Quillmere: the running copy did not confirm the handover");
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::startListening() {
    // The folder is the user's alone (0700), so the socket needs no wider or narrower rights.
    bool listening = server_->listen(socketPath_);
    // A socket file left by a copy that crashed: removed only when nothing answers on it.
    if (!listening && server_->serverError() == QAbstractSocket::AddressInUseError && !Answers(socketPath_)) {
        QLocalServer::removeServer(socketPath_);
        listening = server_->listen(socketPath_);
    }
    return listening;
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    if (!startListening()) {
        qWarning("Quillmere: cannot listen on %s: %s", qPrintable(socketPath_),
                 qPrintable(server_->errorString()));
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            receive(socket);
    });
    // A server that cannot accept (out of open files, say) closes and removes its socket; later
    // starts would then wait and run a copy of their own. It listens again once it can.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (!server_->isListening() && startListening())
            qWarning("Quillmere: listening again on %s", qPrintable(socketPath_));
    });
    watch->start(RelistenMs);
    return true;
}

void SingleInstance::receive(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Beyond the cap the oldest peer goes: a real handover is done long before 32 more arrive.
    peers_.erase(
        std::remove_if(peers_.begin(), peers_.end(), [](const QPointer<QLocalSocket>& p) { return !p; }),
        peers_.end());
    peers_.emplace_back(socket);
    while (peers_.size() > MaxPeers) {
        if (QLocalSocket* oldest = peers_.front()) {
            oldest->abort();
            oldest->deleteLater();
        }
        peers_.pop_front();
    }
    // A peer that never finishes its message is dropped.
    QTimer::singleShot(PeerTimeoutMs, socket, [socket] { socket->abort(); });
    auto read = [this, socket] {
        if (socket->bytesAvailable() < 4)
            return;
        const QByteArray head = socket->peek(4);
        quint32 n = 0;
        for (char c : head)
            n = (n << 8) | quint8(c);
        if (n > MaxMessage) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < 4 + qint64(n))
            return;  // wait for the rest
        socket->read(4);
        QStringList documents;
        for (const QByteArray& d : socket->read(n).split('\0')) {
            if (!d.isEmpty())
                documents << QString::fromUtf8(d);
        }
        socket->write(QByteArray(1, Receipt));
        socket->flush();
        // Queued: what opens the documents may run a dialog, and the socket may go meanwhile.
        QTimer::singleShot(0, this, [this, documents] { emit documentsReceived(documents); });
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    // What arrived with the connection is read on the next turn of the event loop.
    QTimer::singleShot(0, socket, read);
}
