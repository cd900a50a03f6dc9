#include "update/TWebFileInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "preferences/LinkSettings.h"
#include "update/PlainMessage.h"
#include "update/TransferBox.h"

namespace {

const char* const VersionPageItem = "VersionPage";

// The desktop's proxy configuration, for this component's requests only.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

}  // namespace

TWebFileInfo::TWebFileInfo(const TransferLimits& limits, QObject* parent) : QObject(parent), limits_(limits) {
    manager_.setProxyFactory(new SystemProxies);
    OpenFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
}

void TWebFileInfo::setHomeURL(const QString& url) {
    const QString trimmed = url.trimmed();
    if (trimmed == homeUrl_)
        return;
    homeUrl_ = trimmed;
    active_ = false;
}

void TWebFileInfo::readHomeURLSetting() {
    setHomeURL(LinkSettings::text(VersionPageItem));
}

bool TWebFileInfo::IsNewer() const {
    return IsNewerVersion(CurrentVersion, info_.ProductVersion, Format);
}

void TWebFileInfo::reportError(const QString& error) {
    lastError_ = error;
    PlainMessage(owner_, QMessageBox::Warning, "Exception",
                 QString("Error retrieving update information.\nException: %1.").arg(error));
}

void TWebFileInfo::runModal(HttpTransfer& transfer, TransferBox& box, const QUrl& url,
                            const QUrl& redirectedFrom) {
    connect(&transfer, &HttpTransfer::finished, &box, &QDialog::accept);
    connect(&transfer, &HttpTransfer::progress, &box, &TransferBox::showProgress);
    connect(&box, &QDialog::rejected, &transfer, &HttpTransfer::cancel);
    transfer.start(url, redirectedFrom);
    if (!transfer.done())
        box.exec();
    transfer.cancel();  // nothing when done; a box closed any other way still ends the request
}

bool TWebFileInfo::fetchText(const QUrl& url, const QUrl& redirectedFrom, const QString& waitLine,
                             int& redirectsLeft, QByteArray& body, QUrl& cameFrom) {
    HttpTransfer transfer(manager_, limits_, nullptr, redirectsLeft);
    TransferBox box(TransferBox::Kind::Wait, waitLine, owner_);
    runModal(transfer, box, url, redirectedFrom);
    switch (transfer.result()) {
        case HttpTransfer::Result::Ok:
            body = transfer.body();
            cameFrom = transfer.url();
            return true;
        case HttpTransfer::Result::HttpStatus:
            lastError_ = transfer.reason();
            PlainMessage(owner_, QMessageBox::NoIcon, BuildInfo::ApplicationTitle,
                         QString::number(transfer.status()));
            return false;
        case HttpTransfer::Result::Cancelled:
            lastError_ = transfer.reason();
            return false;
        default:
            reportError(transfer.error());
            return false;
    }
}

bool TWebFileInfo::GetInfo() {
    if (active_)
        return true;
    if (homeUrl_.isEmpty()) {
        lastError_ = "No address is set for the version page";
        PlainMessage(owner_, QMessageBox::Warning, "Missing Home URL",
                     QString("Can not retrieve version information\n"
                             "because no home url was provided.\n\n"
                             "The address of the version page is the setting \"%1\" in %2.")
                         .arg(LinkSettings::key(VersionPageItem), LinkSettings::settingsFile()));
        return false;
    }
    if (Tags.none()) {
        lastError_ = "No tag names are set";
        PlainMessage(owner_, QMessageBox::Warning, "Missing Tag Information",
                     "Can not retrieve version information\nbecause no tag information was provided.");
        return false;
    }
    lastError_.clear();
    info_ = {};
    // HTTP redirects and the page's own redirects share one count.
    int redirectsLeft = limits_.maxRedirects;
    QUrl url(homeUrl_), redirectedFrom;
    for (;;) {
        QByteArray page;
        if (!fetchText(url, redirectedFrom, "Checking For Update...", redirectsLeft, page, pageUrl_)) {
            info_ = {};
            return false;
        }
        info_ = ReadVersionPage(page, Tags);
        if (info_.Redirect.isEmpty())
            break;
        if (--redirectsLeft < 0) {
            reportError(
                QString("The version page redirected more than %1 times in a row").arg(limits_.maxRedirects));
            info_ = {};
            return false;
        }
        redirectedFrom = pageUrl_;
        url = pageUrl_.resolved(QUrl(info_.Redirect));
    }
    active_ = true;
    return true;
}

QString TWebFileInfo::availableText() const {
    return QString("Current version is %1.\nVersion %2 is available.")
        .arg(CurrentVersion, info_.ProductVersion);
}

QString TWebFileInfo::errorLine() const {
    return lastError_.isEmpty() ? QString("Error unknown.") : QString("Error: \"%1.\"").arg(lastError_);
}

QUrl TWebFileInfo::downloadUrl() const {
    return info_.DownloadURL.isEmpty() ? QUrl() : pageUrl_.resolved(QUrl(info_.DownloadURL));
}

bool TWebFileInfo::ShowReadMe() {
    if (!active_ || info_.ProductReadMe.isEmpty())
        return false;
    if (PlainMessage(owner_, QMessageBox::Question, "Update Available",
                     availableText() + "\nWould you like to view the ReadMe file?",
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // An https page never sends the read-me (or the download) over plain http.
    const QUrl readMe = pageUrl_.resolved(QUrl(info_.ProductReadMe));
    if (const QString problem = addressProblem(readMe, pageUrl_); !problem.isEmpty()) {
        reportError(problem);
        return false;
    }
    int redirectsLeft = limits_.maxRedirects;
    QByteArray text;
    QUrl cameFrom;
    if (!fetchText(readMe, pageUrl_, "Retrieving ReadMe...", redirectsLeft, text, cameFrom))
        return false;
    QDialog window(owner_);
    window.setObjectName("frmReadMe");
    window.setWindowTitle("Read Me");
    auto* layout = new QVBoxLayout(&window);
    auto* memo = new QPlainTextEdit(&window);
    memo->setObjectName("memReadMe");
    memo->setReadOnly(true);
    memo->setPlainText(QString::fromUtf8(text));
    layout->addWidget(memo);
    auto* ok = new QPushButton("&Ok", &window);
    ok->setObjectName("btnOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    if (QScreen* screen = owner_ ? owner_->screen() : QApplication::primaryScreen())
        window.resize(screen->availableSize() * 4 / 5);
    window.exec();
    return true;
}

QString TWebFileInfo::chooseTarget() {
    QFileDialog dialog(owner_, "Save Update");
    dialog.setObjectName("dlgSaveUpdate");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The overwrite question comes after the filter's extension is added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(UpdateFileFilters());
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    dialog.selectFile(DownloadFileName(downloadUrl()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = dialog.selectedFiles().constFirst();
    if (QFileInfo(chosen).isDir())
        return QDir(chosen).filePath(DownloadFileName(downloadUrl()));
    return WithFilterExtension(chosen, int(UpdateFileFilters().indexOf(dialog.selectedNameFilter())));
}

bool TWebFileInfo::DownloadUpdate(const QString& target) {
    savedPath_.clear();
    lastError_ = addressProblem(downloadUrl(), pageUrl_);
    if (!lastError_.isEmpty())
        return false;
    // Written beside the target and renamed over it only when the download arrived whole.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        lastError_ = QString("Can not write %1 (%2)").arg(target, file.errorString());
        return false;
    }
    int redirectsLeft = limits_.maxRedirects;
    HttpTransfer transfer(manager_, limits_, &file, redirectsLeft);
    TransferBox box(TransferBox::Kind::Progress, "Downloading Update", owner_);
    runModal(transfer, box, downloadUrl(), pageUrl_);
    switch (transfer.result()) {
        case HttpTransfer::Result::Ok:
            if (file.flush() && file.commit()) {
                savedPath_ = target;
                return true;
            }
            lastError_ = QString("Can not write %1 (%2)").arg(target, file.errorString());
            break;
        default:
            lastError_ = transfer.reason();
            break;
    }
    file.cancelWriting();
    return false;
}

void TWebFileInfo::OfferUpdate() {
    if (!GetInfo()) {
        PlainMessage(owner_, QMessageBox::Warning, "Connection Error",
                     "Could not retrieve version information from the Internet.\n" + errorLine());
        return;
    }
    if (!IsNewer()) {
        PlainMessage(owner_, QMessageBox::Information, "No Update Found", "There is no update available.");
        return;
    }
    if (DisplayReadMe)
        ShowReadMe();
    auto downloadError = [this] {
        PlainMessage(owner_, QMessageBox::Warning, "Download Error",
                     "Error occurred while downloading update.\n" + errorLine());
    };
    lastError_ = info_.DownloadURL.isEmpty() ? QString("The version page names no download")
                                             : addressProblem(downloadUrl(), pageUrl_);
    if (!lastError_.isEmpty()) {
        downloadError();
        return;
    }
    if (PlainMessage(owner_, QMessageBox::Question, "Update Available",
                     availableText() + "\nDownload the update?",
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString target = chooseTarget();
    if (target.isEmpty())
        return;
    if (!AlwaysOverwrite && QFileInfo::exists(target) &&
        PlainMessage(owner_, QMessageBox::Question, "File Exists",
                     QString("The file %1 already exists.\nDo you want to overwrite it?").arg(target),
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!DownloadUpdate(target)) {
        downloadError();
        return;
    }
    // Nothing downloaded is ever started: this desktop has no signature check to trust it by.
    if (PlainMessage(owner_, QMessageBox::Information, "Download Complete",
                     QString("The update has been saved as\n%1\n\n"
                             "Quillmere does not start downloaded files; install it when you are ready.\n"
                             "Do you want to open the folder that holds it?")
                         .arg(QDir::toNativeSeparators(target)),
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        OpenFolder(QFileInfo(target).absolutePath());
}
