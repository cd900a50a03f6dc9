#pragma once

#include <QString>
#include <QStringList>

// Where the compiled help is: help/ beside the program in a build, ../share/quillmere/help
// beside it when installed.
namespace HelpFiles {

constexpr const char* HelpFileName = "quillmere.qch";
constexpr const char* CollectionFileName = "quillmere.qhc";

// The folders looked in, in order.
QStringList SearchFolders();
// The first of them that holds both files; empty when none does.
QString Folder();
// Looks only in `folder` from now on (tests, a relocated installation); empty restores the search.
void SetFolder(const QString& folder);

}  // namespace HelpFiles
