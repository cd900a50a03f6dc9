#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/BuildInfo.h"
#include "update/HttpTransfer.h"
#include "update/VersionPage.h"

class TransferBox;

// Reads the maker's version page, tells whether it offers a newer version, shows its read-me and
// saves the download. Requests run on the event loop behind modal wait and progress boxes, so
// each operation returns when its requests are done. The information is fetched once per run
// (until the address changes or a fetch fails). A downloaded file is never started: it is saved
// and its folder offered.
class TWebFileInfo : public QObject {
public:
    explicit TWebFileInfo(const TransferLimits& limits = {}, QObject* parent = nullptr);
    ~TWebFileInfo() override = default;

    // The version page's address; a new address clears what was fetched.
    void setHomeURL(const QString& url);
    // Takes the address from the program's link settings (item "VersionPage"). It has no
    // default, so nothing is ever contacted that the user did not choose.
    void readHomeURLSetting();
    QString HomeURL() const { return homeUrl_; }
    // The window the boxes belong to.
    void setOwner(QWidget* owner) { owner_ = owner; }

    QString CurrentVersion = BuildInfo::Version;
    InfoTags Tags;
    VersionFormat Format = VersionFormat::wfivBuildNumber;
    bool AlwaysOverwrite = false;  // an existing file is replaced without asking
    bool DisplayReadMe = true;     // the read-me is offered before the download
    // Opens the folder a saved update is in.
    std::function<void(const QString& folder)> OpenFolder;

    bool Active() const { return active_; }
    const VersionInfo& info() const { return info_; }
    QString LastError() const { return lastError_; }
    QString SavedPath() const { return savedPath_; }

    bool GetInfo();
    bool IsNewer() const;
    // Asks whether to view the read-me and shows its text; false when there is none or it was declined.
    bool ShowReadMe();
    // Saves the download as `target`; the file appears only when it arrived whole.
    bool DownloadUpdate(const QString& target);
    // The whole dialogue: the question, the save dialog, the download, where the file went.
    void OfferUpdate();

protected:
    // The address rules for an address `from` named (the version page, for its read-me and its
    // download): AddressProblem. Tests see a loopback page as https here.
    virtual QString addressProblem(const QUrl& url, const QUrl& from) const {
        return AddressProblem(url, from);
    }

private:
    // Fetches a page or a text behind the wait box; a failure is reported and kept in LastError.
    bool fetchText(const QUrl& url, const QUrl& redirectedFrom, const QString& waitLine, int& redirectsLeft,
                   QByteArray& body, QUrl& cameFrom);
    void runModal(HttpTransfer& transfer, TransferBox& box, const QUrl& url, const QUrl& redirectedFrom);
    // Keeps `error` as LastError and shows it in the "Exception" box.
    void reportError(const QString& error);
    QString availableText() const;
    QString errorLine() const;
    QUrl downloadUrl() const;
    QString chooseTarget();

    TransferLimits limits_;
    QNetworkAccessManager manager_;
    QPointer<QWidget> owner_;
    QString homeUrl_;
    bool active_ = false;
    VersionInfo info_;
    QUrl pageUrl_;  // where the information finally came from; page addresses are relative to it
    QString lastError_, savedPath_;
};
