#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// Bounds on every transfer, so a silent, slow or endless server can never hold the program.
struct TransferLimits {
    std::chrono::milliseconds stall{30000};     // no byte for this long ends any transfer
    std::chrono::milliseconds deadline{60000};  // the whole of a page or read-me transfer
    // The whole of a download: long enough for a slow line, but a server that trickles a byte
    // now and then can no longer hold the program for ever.
    std::chrono::milliseconds downloadDeadline{30 * 60 * 1000};
    qint64 maxHeaderBytes = 64 * 1024;  // the response's header lines together
    qint64 maxTextBytes = 64 * 1024;    // a page or read-me text
    qint64 maxDownloadBytes = 512LL * 1024 * 1024;
    int maxRedirects = 5;  // HTTP and page redirects in a row, together
};

// One GET, following HTTP redirects under the address rules, into memory (a page or a text) or
// into a device (a download). It runs on the event loop; finished() is emitted once.
class HttpTransfer : public QObject {
    Q_OBJECT
public:
    enum class Result { Running, Ok, HttpStatus, Failed, Cancelled };

    // `sink` null: the body is kept in memory, at most maxTextBytes, under the deadline.
    HttpTransfer(QNetworkAccessManager& manager, const TransferLimits& limits, QIODevice* sink,
                 int& redirectsLeft, QObject* parent = nullptr);
    ~HttpTransfer() override;

    // `redirectedFrom`: the page that named `url`, for the address rules of redirects.
    void start(const QUrl& url, const QUrl& redirectedFrom = {});
    void cancel();

    Result result() const { return result_; }
    bool done() const { return result_ != Result::Running; }
    int status() const { return status_; }
    QString statusText() const { return statusText_; }
    QString error() const { return error_; }
    // Why it did not succeed: the status text of an HTTP status, else the error.
    QString reason() const;
    const QByteArray& body() const { return body_; }
    // The address the body finally came from, after redirects.
    QUrl url() const { return url_; }

signals:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void request(const QUrl& url, const QUrl& redirectedFrom);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    // Ends the transfer with `result`; a running reply is aborted.
    void stop(Result result, const QString& error);
    bool isRedirect() const;
    qint64 limit() const;

    QNetworkAccessManager& manager_;
    TransferLimits limits_;
    QIODevice* sink_;
    int& redirectsLeft_;
    QPointer<QNetworkReply> reply_;
    QTimer stall_, deadline_;
    Result result_ = Result::Running;
    int status_ = 0;
    QString statusText_, error_;
    QByteArray body_;
    QUrl url_;
    qint64 received_ = 0, expected_ = -1;
};
