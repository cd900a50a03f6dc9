#include "help/HelpEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QStandardPaths>

#include "help/HelpFiles.h"

namespace {

// Copies the collection when the cache has none or an older one; a new copy drops the search
// index made for the old one, which sits in a folder named after the collection.
bool RefreshCopy(const QString& source, const QString& copy) {
    const QFileInfo from(source), to(copy);
    if (to.exists() && to.lastModified() == from.lastModified() && to.size() == from.size())
        return true;
    QFile::remove(copy);
    QDir(to.absolutePath() + "/." + to.completeBaseName()).removeRecursively();
    if (!QFile::copy(source, copy))
        return false;
    QFile file(copy);
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           file.open(QIODevice::ReadWrite) &&
           file.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
}

// The copy registers the help file by a path relative to the installed collection; it is
// registered again by its absolute path. Returns the engine's error, empty on success.
QString RegisterHelpFile(const QString& collection, const QString& helpFile) {
    QHelpEngineCore core(collection);
    core.setReadOnly(false);
    if (!core.setupData())
        return core.error();
    const QString ns = QHelpEngineCore::namespaceName(helpFile);
    if (ns.isEmpty())
        return "it is not a compiled help file";
    if (core.documentationFileName(ns) == helpFile)
        return {};
    if (core.registeredDocumentations().contains(ns))
        core.unregisterDocumentation(ns);
    return core.registerDocumentation(helpFile) ? QString() : core.error();
}

}  // namespace

std::unique_ptr<HelpEngine> HelpEngine::open(QString* error) {
    const QString folder = HelpFiles::Folder();
    if (folder.isEmpty()) {
        *error = QString("The help file cannot be found. Quillmere looks for %1 and %2 in:\n\n%3")
                     .arg(HelpFiles::HelpFileName, HelpFiles::CollectionFileName,
                          QDir::toNativeSeparators(HelpFiles::SearchFolders().join('\n')));
        return nullptr;
    }
    const QDir installed(folder);
    const QString helpFile = installed.filePath(HelpFiles::HelpFileName);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/help";
    const QString copy = cache + "/" + HelpFiles::CollectionFileName;
    if (!QDir().mkpath(cache) || !RefreshCopy(installed.filePath(HelpFiles::CollectionFileName), copy)) {
        *error = QString("The help cannot be opened: the folder %1 cannot be written.")
                     .arg(QDir::toNativeSeparators(cache));
        return nullptr;
    }
    auto damaged = [&](const QString& why) {
        *error =
            QString("The help file %1 cannot be opened: %2.").arg(QDir::toNativeSeparators(helpFile), why);
        return nullptr;
    };
    if (QString why = RegisterHelpFile(copy, helpFile); !why.isEmpty())
        return damaged(why);
    std::unique_ptr<HelpEngine> help(new HelpEngine(copy));
    if (!help->engine_->setupData() ||
        !help->engine_->registeredDocumentations().contains(QHelpEngineCore::namespaceName(helpFile)))
        return damaged(help->engine_->error());
    return help;
}

HelpEngine::HelpEngine(const QString& collection) : engine_(new QHelpEngine(collection, this)) {
    engine_->setUsesFilterEngine(true);
    // Made before the set-up so that the index is brought up to date when the set-up finishes.
    QHelpSearchEngine* search = engine_->searchEngine();
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] {
        indexed_ = false;
        emit indexingChanged(true);
    });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexed_ = true;
        emit indexingChanged(false);
    });
}

HelpEngine::~HelpEngine() = default;

bool HelpEngine::hasPage(const QUrl& url) const {
    QUrl page = url;
    page.setFragment({});
    return !engine_->fileData(page).isEmpty();
}
