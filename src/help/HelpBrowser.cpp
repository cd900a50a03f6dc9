#include "help/HelpBrowser.h"

#include <QHelpEngine>

namespace {
bool InHelp(const QUrl& url) {
    return url.scheme() == "qthelp";
}
}  // namespace

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (InHelp(url))
        return engine_.fileData(url);
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type) {
    const QUrl target = url.isRelative() ? source().resolved(url) : url;
    if (InHelp(target))
        QTextBrowser::doSetSource(target, type);
}
