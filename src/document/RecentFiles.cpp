#include "document/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char* const Organisation = "Tallowmark";
const char* const Application = "QLMR";
const char* const Group = "MRU Items";

QString Normalised(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

void RecentFiles::add(const QString& path) {
    if (path.isEmpty())
        return;
    const QString full = Normalised(path);
    paths_.removeAll(full);
    paths_.prepend(full);
    while (paths_.size() > MaxEntries)
        paths_.removeLast();
}

void RecentFiles::removeObsolete() {
    paths_.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
}

void RecentFiles::load() {
    QSettings settings(Organisation, Application);
    settings.beginGroup(Group);
    paths_.clear();
    for (int i = 0; i < MaxEntries; ++i) {
        const QString path = settings.value(QString("F%1").arg(i)).toString();
        if (!path.isEmpty() && !paths_.contains(path))
            paths_.append(path);
    }
}

void RecentFiles::save() const {
    QSettings settings(Organisation, Application);
    settings.remove(Group);
    settings.beginGroup(Group);
    for (int i = 0; i < paths_.size(); ++i)
        settings.setValue(QString("F%1").arg(i), paths_[i]);
    settings.endGroup();
    settings.sync();
}
