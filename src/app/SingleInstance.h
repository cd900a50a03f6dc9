#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One running copy of the program per user. The copy that holds the lock file of the user's
// runtime folder listens on a local socket beside it; a later start connects, hands over the
// documents of its command line and ends without a window. The folder must be the user's own
// and closed to everyone else, so no other user can reach the socket or take the lock.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,     // this copy runs the window and listens for later starts
        HandedOver,  // a running copy took the documents; this one ends
        Alone,       // no usable runtime folder or socket: this copy runs on its own
    };

    // $XDG_RUNTIME_DIR, or when it is unset a folder named for the user in the temporary
    // folder, made with mode 0700. Empty when the folder is refused; `error` then says why.
    static QString RuntimeFolder(QString* error);
    // Why `folder` cannot hold the lock and the socket (missing, not a real folder, another
    // user's, open to others: anything but mode 0700, or a path too long for a socket's name);
    // empty when it can.
    static QString CheckRuntimeFolder(const QString& folder);

    // `folder` empty: no check at all (the copy runs alone).
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running copy, or hands `documents` (absolute paths) to the one that runs. A
    // copy that is still starting gets `waitMs` to begin listening.
    Role claim(const QStringList& documents, int waitMs = 10000);

    QString socketPath() const { return socketPath_; }

    // How often a server that stopped tries to listen again.
    static constexpr int RelistenMs = 1000;

    // Sends `documents` to the copy listening on `socketPath` and waits for its receipt.
    static bool HandOver(const QString& socketPath, const QStringList& documents, int waitMs);

signals:
    // A later start handed over its documents (possibly none: it only wants the window raised).
    void documentsReceived(const QStringList& documents);

private:
    bool listen();
    bool startListening();
    void receive(QLocalSocket* socket);

    QString folder_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    std::deque<QPointer<QLocalSocket>> peers_;  // the connected later starts, oldest first
};
