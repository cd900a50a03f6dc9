#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QHelpEngine;

// The compiled help opened for reading and searching. Qt Help writes its search index beside
// the collection file and silently creates a collection that is missing, so the engine never
// opens the installed files themselves: it checks they exist, copies the collection into the
// user's cache folder (writable when the program is installed read-only, and one per user and
// per test) and registers the installed help file in that copy.
class HelpEngine : public QObject {
    Q_OBJECT
public:
    // Opens the help found by HelpFiles. On failure returns null and sets `error` to a message
    // for the user.
    static std::unique_ptr<HelpEngine> open(QString* error);
    ~HelpEngine() override;

    QHelpEngine& engine() const { return *engine_; }
    // Whether the help file holds the page of `url` (the anchor is not checked).
    bool hasPage(const QUrl& url) const;
    // True once the search index is complete.
    bool indexed() const { return indexed_; }

signals:
    void indexingChanged(bool running);

private:
    explicit HelpEngine(const QString& collection);

    QHelpEngine* engine_ = nullptr;
    bool indexed_ = false;
};
