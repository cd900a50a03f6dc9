#include "update/HttpTransfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/BuildInfo.h"
#include "core/NumberText.h"
#include "update/VersionPage.h"

namespace {

QString Seconds(std::chrono::milliseconds span) {
    return QString::number(double(span.count()) / 1000.0);
}

QString Grouped(qint64 n) {
    return QString::fromStdString(NumberForm(double(n), 0, 15));
}

}  // namespace

HttpTransfer::HttpTransfer(QNetworkAccessManager& manager, const TransferLimits& limits, QIODevice* sink,
                           int& redirectsLeft, QObject* parent)
    : QObject(parent), manager_(manager), limits_(limits), sink_(sink), redirectsLeft_(redirectsLeft) {
    stall_.setSingleShot(true);
    stall_.setInterval(limits_.stall);
    connect(&stall_, &QTimer::timeout, this, [this] {
        stop(Result::Failed, QString("The server sent nothing for %1 seconds").arg(Seconds(limits_.stall)));
    });
    deadline_.setSingleShot(true);
    deadline_.setInterval(sink_ ? limits_.downloadDeadline : limits_.deadline);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        stop(Result::Failed, QString("The server did not finish sending within %1 seconds")
                                 .arg(Seconds(std::chrono::milliseconds(deadline_.interval()))));
    });
}

HttpTransfer::~HttpTransfer() {
    if (reply_) {
        disconnect(reply_, nullptr, this, nullptr);
        reply_->abort();
        reply_->deleteLater();
    }
}

void HttpTransfer::start(const QUrl& url, const QUrl& redirectedFrom) {
    deadline_.start();
    request(url, redirectedFrom);
}

void HttpTransfer::cancel() {
    stop(Result::Cancelled, "The transfer was cancelled");
}

QString HttpTransfer::reason() const {
    if (result_ != Result::HttpStatus)
        return error_;
    return statusText_.isEmpty() ? QString("HTTP status %1").arg(status_) : statusText_;
}

qint64 HttpTransfer::limit() const {
    return sink_ ? limits_.maxDownloadBytes : limits_.maxTextBytes;
}

bool HttpTransfer::isRedirect() const {
    return status_ == 301 || status_ == 302 || status_ == 303 || status_ == 307 || status_ == 308;
}

void HttpTransfer::request(const QUrl& url, const QUrl& redirectedFrom) {
    if (const QString problem = AddressProblem(url, redirectedFrom); !problem.isEmpty()) {
        stop(Result::Failed, problem);
        return;
    }
    url_ = url;
    status_ = 0;
    statusText_.clear();
    received_ = 0;
    expected_ = -1;
    QNetworkRequest request(url);
    // Redirects are followed here, so every hop passes the address rules and the common count.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString("Quillmere/%1").arg(BuildInfo::Version));
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpTransfer::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
    stall_.start();
}

void HttpTransfer::onMetaData() {
    stall_.start();
    qint64 headerBytes = 0;
    for (const QNetworkReply::RawHeaderPair& header : reply_->rawHeaderPairs())
        headerBytes += header.first.size() + header.second.size() + 4;  // "name: value\r\n"
    if (headerBytes > limits_.maxHeaderBytes) {
        stop(Result::Failed, QString("The server sent %1 bytes of headers, more than the %2 allowed")
                                 .arg(Grouped(headerBytes), Grouped(limits_.maxHeaderBytes)));
        return;
    }
    status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    statusText_ = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    expected_ = length.isValid() ? length.toLongLong() : -1;
    if (status_ == 200 && expected_ > limit())
        stop(Result::Failed, QString("The server offers %1 bytes, more than the %2 allowed")
                                 .arg(Grouped(expected_), Grouped(limit())));
}

void HttpTransfer::onReadyRead() {
    stall_.start();
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    if (received_ > limit() || (expected_ >= 0 && received_ > expected_)) {
        stop(Result::Failed, QString("The server sends more than the %1 bytes allowed")
                                 .arg(Grouped(expected_ >= 0 ? std::min(expected_, limit()) : limit())));
        return;
    }
    if (status_ != 200)
        return;  // the body of a redirect or an error page is not wanted
    if (!sink_) {
        body_ += chunk;
    } else if (sink_->write(chunk) != chunk.size()) {
        stop(Result::Failed, QString("The file could not be written (%1)").arg(sink_->errorString()));
        return;
    }
    emit progress(received_, expected_);
}

void HttpTransfer::onFinished() {
    if (done())
        return;
    if (isRedirect()) {
        const QUrl location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!location.isEmpty()) {
            if (--redirectsLeft_ < 0) {
                stop(Result::Failed,
                     QString("The server redirected more than %1 times in a row").arg(limits_.maxRedirects));
                return;
            }
            const QUrl from = url_;
            reply_->deleteLater();
            reply_ = nullptr;
            request(from.resolved(location), from);
            return;
        }
    }
    if (status_ == 0)
        stop(Result::Failed, reply_->errorString());
    else if (status_ != 200)
        stop(Result::HttpStatus, {});
    else if (expected_ >= 0 && received_ != expected_)
        stop(Result::Failed,
             QString("The transfer ended after %1 of %2 bytes").arg(Grouped(received_), Grouped(expected_)));
    else if (reply_->error() != QNetworkReply::NoError)
        stop(Result::Failed, reply_->errorString());
    else
        stop(Result::Ok, {});
}

void HttpTransfer::stop(Result result, const QString& error) {
    if (done())
        return;
    result_ = result;
    error_ = error;
    stall_.stop();
    deadline_.stop();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    emit finished();
}
