#include "app/DocumentCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "calculators/CalculatorState.h"
#include "core/BuildInfo.h"
#include "document/DocumentError.h"
#include "document/DocumentFile.h"
#include "document/DocumentText.h"
#include "widgets/EventGuard.h"
#include "widgets/PageHost.h"
#include "widgets/PlainMessageBox.h"

namespace {

QString NativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

DocumentCommands::DocumentCommands(QWidget& window, PageHost& host, std::function<void()> afterRead)
    : QObject(&window), window_(window), host_(host), afterRead_(std::move(afterRead)) {
    createReopenMenu();
    recent_.load();
    fillReopenMenu();
    folder_ = QDir::homePath();
}

QString DocumentCommands::caption() const {
    const std::string& current = host_.state().CurrentFileName;
    if (current.empty())
        return BuildInfo::Caption;
    return QString("%1 - %2").arg(BuildInfo::Caption, QFileInfo(QString::fromStdString(current)).fileName());
}

void DocumentCommands::setCurrent(const QString& path) {
    host_.state().CurrentFileName = path.toStdString();
    window_.setWindowTitle(caption() + "[*]");
}

void DocumentCommands::setModified(bool modified) {
    modified_ = modified;
    window_.setWindowModified(modified);
}

bool DocumentCommands::askToSave() {
    if (!modified_)
        return true;
    const std::string& current = host_.state().CurrentFileName;
    const QString question =
        current.empty() ? QString("Save changes?") : "Save changes to " + QString::fromStdString(current);
    const auto answer =
        PlainMessageBox(&window_, QMessageBox::Question, question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return btnSaveClick();
    return answer == QMessageBox::Discard;
}

void DocumentCommands::warn(const QString& text) {
    PlainMessageBox(&window_, QMessageBox::Warning, text);
}

bool DocumentCommands::read(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    try {
        OpenDocumentText(host_.state(), ReadDocumentFile(full));
    } catch (const DocumentError& e) {
        warn(
            QString("Cannot open %1: %2.").arg(QFileInfo(full).fileName(), QString::fromStdString(e.what())));
        return false;
    }
    setCurrent(full);
    setModified(false);
    return true;
}

bool DocumentCommands::write(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    try {
        SaveDocumentFile(full, WriteDocument(host_.state()));
    } catch (const DocumentError& e) {
        warn(QString("Cannot save %1: %2. The document was not saved.")
                 .arg(NativePath(full), QString::fromStdString(e.what())));
        return false;
    }
    setCurrent(full);
    setModified(false);
    return true;
}

void DocumentCommands::btnOpenClick() {
    openChosen([this] { return askPath(QFileDialog::AcceptOpen); });
}

void DocumentCommands::openHandedOver(const QString& path) {
    openChosen([&path] { return path; });
}

void DocumentCommands::openChosen(const std::function<QString()>& choose) {
    if (!askToSave())
        return;
    // Cancelling the dialog keeps the current document.
    const QString path = choose();
    if (path.isEmpty())
        return;
    closeDocument();
    openDocument(path);
}

bool DocumentCommands::openDocument(const QString& path) {
    if (!read(path))
        return false;
    afterRead_();
    return true;
}

void DocumentCommands::MRUFileListMRUItemClick(const QString& path) {
    if (askToSave() && read(path))
        afterRead_();
}

bool DocumentCommands::btnSaveClick() {
    const std::string& current = host_.state().CurrentFileName;
    if (current.empty())
        return saveAs();
    return write(QString::fromStdString(current));
}

bool DocumentCommands::mnuFileSaveAsClick() {
    return saveAs();
}

bool DocumentCommands::saveAs() {
    const QString path = askPath(QFileDialog::AcceptSave);
    return !path.isEmpty() && write(path);
}

void DocumentCommands::mnuFileCloseClick() {
    if (!askToSave())
        return;
    closeDocument();
    setModified(false);
}

void DocumentCommands::mnuFileNewClick(const std::function<void()>& startOver) {
    if (!askToSave())
        return;
    closeDocument();
    startOver();
    setModified(false);
}

void DocumentCommands::closeDocument() {
    const std::string current = host_.state().CurrentFileName;
    if (current.empty())
        return;
    recent_.add(QString::fromStdString(current));
    recentChanged();
    setCurrent(QString());
}

bool DocumentCommands::closeQuery() {
    return askToSave();
}

// dlgOpen and dlgSave: the same filter and default extension; Save proposes "untitled.qlm"
// in the current document's folder and asks before overwriting.
QString DocumentCommands::askPath(QFileDialog::AcceptMode mode) {
    const bool save = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(&window_, save ? "Save As" : "Open");
    dialog.setObjectName(save ? "dlgSave" : "dlgOpen");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(Filter);
    dialog.setDefaultSuffix(Suffix);
    const std::string& current = host_.state().CurrentFileName;
    dialog.setDirectory(!save || current.empty() ? folder_
                                                 : QFileInfo(QString::fromStdString(current)).absolutePath());
    if (save)
        dialog.selectFile("untitled.qlm");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    folder_ = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

void DocumentCommands::recentChanged() {
    recent_.save();
    fillReopenMenu();
}

void DocumentCommands::createReopenMenu() {
    mnuReopen_ = new QMenu("Reopen", &window_);
    mnuReopen_->setObjectName("mnuReopen");
    // The items stay and only change: an item may not be deleted while it is being triggered.
    for (int i = 0; i < RecentFiles::MaxEntries; ++i) {
        QAction* item = mnuReopen_->addAction(QString());
        item->setObjectName(QString("mnuReopenItem%1").arg(i));
        connect(item, &QAction::triggered, this,
                Guarded([this, item] { MRUFileListMRUItemClick(item->data().toString()); }));
        reopenItems_.push_back(item);
    }
    mnuReopen_->addSeparator();
    QAction* clear = mnuReopen_->addAction("&Clear MRU List");
    clear->setObjectName("mnuReopenClear");
    connect(clear, &QAction::triggered, this, Guarded([this] {
                recent_.clear();
                recentChanged();
            }));
    QAction* obsolete = mnuReopen_->addAction("&Remove Obsolete");
    obsolete->setObjectName("mnuReopenRemoveObsolete");
    connect(obsolete, &QAction::triggered, this, Guarded([this] {
                recent_.removeObsolete();
                recentChanged();
            }));
}

void DocumentCommands::fillReopenMenu() {
    const QStringList& paths = recent_.paths();
    for (int i = 0; i < int(reopenItems_.size()); ++i) {
        QAction* item = reopenItems_[size_t(i)];
        const bool used = i < paths.size();
        item->setVisible(used);
        item->setData(used ? paths[i] : QString());
        QString shown = used ? NativePath(paths[i]) : QString();
        shown.replace('&', "&&");
        // Entries 1 to 9 and 0 for the tenth, as their accelerators.
        item->setText(QString("&%1 %2").arg((i + 1) % 10).arg(shown));
    }
    mnuReopen_->menuAction()->setEnabled(!paths.isEmpty());
}
