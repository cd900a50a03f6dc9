#include "help/HelpWindow.h"

#include <QAction>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "help/HelpBrowser.h"
#include "help/HelpEngine.h"
#include "help/HelpTopics.h"
#include "widgets/HelpContext.h"

HelpWindow::HelpWindow(std::unique_ptr<HelpEngine> engine, QWidget* parent)
    : QMainWindow(parent), engine_(std::move(engine)) {
    setObjectName("frmHelp");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Quillmere Help");
    HelpContext::Set(this, HelpContext::HelpWindow);
    QHelpEngine& help = engine_->engine();

    browser_ = new HelpBrowser(help, this);
    browser_->setObjectName("helpBrowser");
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::followContents);
    connect(browser_, &QTextBrowser::highlighted, this, [this](const QUrl& link) {
        statusBar()->showMessage(link.isEmpty() ? QString() : link.fileName());
    });

    QHelpContentWidget* contents = help.contentWidget();
    contents->setObjectName("helpContents");
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::openUrl);
    // The contents are read in the background: open the first level and mark the page shown.
    connect(help.contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandToDepth(1);
        followContents(browser_->source());
    });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabHelp");
    tabs_->addTab(contents, "&Contents");
    tabs_->addTab(createIndexTab(), "&Index");
    tabs_->addTab(createSearchTab(), "&Search");

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    setCentralWidget(splitter);
    createToolBar();
    resize(920, 680);

    connect(engine_.get(), &HelpEngine::indexingChanged, this, [this](bool running) {
        if (running)
            statusBar()->showMessage("Indexing the topics for the search...");
        else
            statusBar()->clearMessage();
    });
}

HelpWindow::~HelpWindow() = default;

QWidget* HelpWindow::createIndexTab() {
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    auto* label = new QLabel("&Look for:", tab);
    indexFilter_ = new QLineEdit(tab);
    indexFilter_->setObjectName("helpIndexFilter");
    label->setBuddy(indexFilter_);
    QHelpIndexWidget* index = engine_->engine().indexWidget();
    index->setObjectName("helpIndex");
    column->addWidget(label);
    column->addWidget(indexFilter_);
    column->addWidget(index, 1);
    connect(indexFilter_, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { openUrl(document.url); });
    // The index names each keyword once, so a keyword of several pages opens its first.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& documents) {
        if (!documents.isEmpty())
            openUrl(documents.first().url);
    });
    return tab;
}

QWidget* HelpWindow::createSearchTab() {
    QHelpSearchEngine* engine = engine_->engine().searchEngine();
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    QHelpSearchQueryWidget* query = engine->queryWidget();
    query->setObjectName("helpSearchQuery");
    QHelpSearchResultWidget* results = engine->resultWidget();
    results->setObjectName("helpSearchResults");
    column->addWidget(query);
    column->addWidget(results, 1);
    connect(query, &QHelpSearchQueryWidget::search, this, &HelpWindow::search);
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::openUrl);
    return tab;
}

void HelpWindow::createToolBar() {
    QToolBar* bar = addToolBar("Navigation");
    bar->setObjectName("helpToolBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto add = [this, bar](const char* name, const QString& text, const QString& theme,
                           QStyle::StandardPixmap icon, QKeySequence::StandardKey key) {
        auto* a = new QAction(QIcon::fromTheme(theme, style()->standardIcon(icon)), text, this);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setToolTip(QString("%1 (%2)").arg(QString(text).remove('&'),
                                             a->shortcut().toString(QKeySequence::NativeText)));
        bar->addAction(a);
        return a;
    };
    QAction* back = add("actHelpBack", "&Back", "go-previous", QStyle::SP_ArrowBack, QKeySequence::Back);
    QAction* forward =
        add("actHelpForward", "&Forward", "go-next", QStyle::SP_ArrowForward, QKeySequence::Forward);
    QAction* home =
        add("actHelpContents", "&Contents", "go-home", QStyle::SP_DirHomeIcon, QKeySequence::UnknownKey);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, &HelpWindow::showContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Text size, from the keyboard only.
    auto* larger = new QAction(this);
    larger->setShortcut(QKeySequence::ZoomIn);
    connect(larger, &QAction::triggered, browser_, [this] { browser_->zoomIn(); });
    auto* smaller = new QAction(this);
    smaller->setShortcut(QKeySequence::ZoomOut);
    connect(smaller, &QAction::triggered, browser_, [this] { browser_->zoomOut(); });
    addActions({larger, smaller});
}

void HelpWindow::showTopic(const QString& topic) {
    const QUrl url = HelpTopics::Url(topic);
    if (topic.isEmpty() || !engine_->hasPage(url)) {
        showContents();
        return;
    }
    openUrl(url);
}

void HelpWindow::showContents() {
    openUrl(HelpTopics::Url(HelpTopics::Contents));
    showTab(Tab::Contents);
}

void HelpWindow::showSearch() {
    showTab(Tab::Search);
    QHelpSearchQueryWidget* query = engine_->engine().searchEngine()->queryWidget();
    query->setSearchInput(QString());
    query->setFocus(Qt::OtherFocusReason);
    // An empty window would look broken beside the search.
    if (browser_->source().isEmpty())
        openUrl(HelpTopics::Url(HelpTopics::Contents));
}

void HelpWindow::showTab(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

void HelpWindow::openUrl(const QUrl& url) {
    if (browser_->source() == url)
        browser_->reload();
    else
        browser_->setSource(url);
}

void HelpWindow::followContents(const QUrl& url) {
    setWindowTitle(browser_->documentTitle().isEmpty() ? QString("Quillmere Help")
                                                       : "Quillmere Help - " + browser_->documentTitle());
    QHelpContentWidget* contents = engine_->engine().contentWidget();
    const QModelIndex item = contents->indexOf(url);
    if (item.isValid())
        contents->setCurrentIndex(item);
}

void HelpWindow::search() {
    QHelpSearchEngine* engine = engine_->engine().searchEngine();
    engine->search(engine->queryWidget()->searchInput());
}
