#pragma once

#include <QMainWindow>
#include <memory>

class HelpBrowser;
class HelpEngine;
class QLineEdit;
class QTabWidget;
class QUrl;

// The help window: Qt Help's contents, index and full-text search on the left, the topic on the
// right, back and forward. It owns the help engine, so closing the window releases it.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Tab { Contents, Index, Search };

    explicit HelpWindow(std::unique_ptr<HelpEngine> engine, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows a topic (a page of the help file, with an anchor where it is a section); a topic the
    // file does not hold shows the contents.
    void showTopic(const QString& topic);
    void showContents();
    // The search tab with an empty query, ready for typing.
    void showSearch();
    void showTab(Tab tab);

    HelpEngine& engine() const { return *engine_; }
    HelpBrowser* browser() const { return browser_; }

private:
    QWidget* createIndexTab();
    QWidget* createSearchTab();
    void createToolBar();
    void openUrl(const QUrl& url);
    void followContents(const QUrl& url);
    void search();

    std::unique_ptr<HelpEngine> engine_;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
};
