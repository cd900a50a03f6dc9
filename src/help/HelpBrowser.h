#pragma once

#include <QTextBrowser>

class QHelpEngine;

// Shows pages of the compiled help: qthelp:// addresses, their style sheet and pictures are read
// from the help file. Links that lead out of the help are not followed.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;

private:
    QHelpEngine& engine_;
};
