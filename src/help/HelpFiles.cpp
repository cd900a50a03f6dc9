#include "help/HelpFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& ChosenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QStringList HelpFiles::SearchFolders() {
    if (!ChosenFolder().isEmpty())
        return {ChosenFolder()};
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath("help")),
            QDir::cleanPath(program.filePath("../share/quillmere/help"))};
}

QString HelpFiles::Folder() {
    for (const QString& folder : SearchFolders()) {
        const QDir dir(folder);
        if (QFileInfo(dir.filePath(HelpFileName)).isFile() &&
            QFileInfo(dir.filePath(CollectionFileName)).isFile())
            return dir.absolutePath();
    }
    return {};
}

void HelpFiles::SetFolder(const QString& folder) {
    ChosenFolder() = folder;
}
