#include "printing/TfrmPreview.h"

#include <QApplication>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/BuildInfo.h"

namespace {

constexpr int ArrowStep = 50;

}  // namespace

TfrmPreview::TfrmPreview(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
    setObjectName("frmPreview");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName("pnlToolbar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);

    Label1_ = new QLabel("Page 1 of 1", bar);
    Label1_->setObjectName("Label1");
    QFont bold = Label1_->font();
    bold.setBold(true);
    Label1_->setFont(bold);
    Label1_->setMinimumWidth(Label1_->fontMetrics().horizontalAdvance("Page 9999 of 9999") + 12);
    row->addWidget(Label1_);

    auto button = [this, bar, row](const char* name, const QString& text, const QString& hint, auto handler) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    bbPrev_ = button("bbPrev", "<", "Display previous page", [this] { bbPrevClick(); });
    bbPrev_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    bbPrev_->setText({});
    bbNext_ = button("bbNext", ">", "Display next page", [this] { bbNextClick(); });
    bbNext_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    bbNext_->setText({});
    bbZoomOut_ =
        button("bbZoomOut", " Zoom &Out", "Displays full page in window", [this] { bbZoomOutClick(); });
    bbZoom100_ = button("bbZoom100", " &100%", "Displays page at actual size", [this] { bbZoom100Click(); });
    bbZoomIn_ =
        button("bbZoomIn", " Zoom &In", "Fits width of page into window", [this] { bbZoomInClick(); });
    row->addStretch();
    bbExportPdf_ = button("bbExportPdf", " &Export PDF...", "Save the report as a PDF file",
                          [this] { emit exportPdfRequested(); });
    bbPrint_ = button("bbPrint", " &Print", "Print the document", [this] { bbPrintClick(); });
    bbClose_ = button("bbClose", " &Close", "Close Print Preview", [this] { bbCloseClick(); });
    layout->addWidget(bar);

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName("qrpPreview");
    layout->addWidget(preview_, 1);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        if (!report_)
            return;
        QPainter painter(target);
        ReportRenderer(*report_, frame_, pictures_).render(painter, *target);
    });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] { updatePageControls(); });

    // The window sees the keys before its controls do.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(900, 700);
}

QGraphicsView* TfrmPreview::pageView() const {
    return preview_->findChild<QGraphicsView*>();
}

int TfrmPreview::currentPage() const {
    return preview_->currentPage();
}

int TfrmPreview::pageCount() const {
    return preview_->pageCount();
}

void TfrmPreview::prepare(const Report& report, const PageFrame& frame, const ReportPictures* pictures) {
    report_ = report;
    frame_ = frame;
    pictures_ = pictures;
    printer_.setDocName(report.previewTitle);
    preview_->updatePreview();
    FormShow();
}

void TfrmPreview::MyPreview(const Report& report, const PageFrame& frame, const ReportPictures* pictures) {
    prepare(report, frame, pictures);
    if (QWidget* owner = parentWidget())
        setScreen(owner->screen());
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TfrmPreview::FormShow() {
    setWindowTitle(QString("Print Preview - ") + BuildInfo::Caption);
    goToPage(1);
    chooseZoom(bbZoom100_);
}

void TfrmPreview::goToPage(int page) {
    preview_->setCurrentPage(page);
    updatePageControls();
}

void TfrmPreview::updatePageControls() {
    const int page = currentPage(), count = std::max(1, pageCount());
    Label1_->setText(QString("Page %1 of %2").arg(page).arg(count));
    bbPrev_->setEnabled(page > 1);
    bbNext_->setEnabled(page < count);
}

void TfrmPreview::bbPrevClick() {
    if (currentPage() > 1)
        goToPage(currentPage() - 1);
}

void TfrmPreview::bbNextClick() {
    if (currentPage() < pageCount())
        goToPage(currentPage() + 1);
}

void TfrmPreview::chooseZoom(QPushButton* chosen) {
    if (chosen == bbZoomOut_) {
        preview_->fitInView();
    } else if (chosen == bbZoomIn_) {
        preview_->fitToWidth();
    } else {
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview_->setZoomFactor(1.0);
    }
    for (QPushButton* b : {bbZoomOut_, bbZoom100_, bbZoomIn_})
        b->setEnabled(b != chosen);
}

void TfrmPreview::bbZoomOutClick() {
    chooseZoom(bbZoomOut_);
}

void TfrmPreview::bbZoom100Click() {
    chooseZoom(bbZoom100_);
}

void TfrmPreview::bbZoomInClick() {
    chooseZoom(bbZoomIn_);
}

void TfrmPreview::bbPrintClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    preview_->print();
    QApplication::restoreOverrideCursor();
    close();
}

void TfrmPreview::bbCloseClick() {
    close();
}

void TfrmPreview::scrollToStart() {
    if (QGraphicsView* view = pageView()) {
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    }
}

void TfrmPreview::FormClose() {
    goToPage(1);
    if (QGraphicsView* view = pageView()) {
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
    }
}

void TfrmPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Laying the pages out in the window's size keeps the view's centre; the reader starts at
    // the top of page 1 instead, once the window has its size.
    scrollToStart();
    QTimer::singleShot(0, this, [this] { scrollToStart(); });
}

void TfrmPreview::done(int result) {
    FormClose();
    QDialog::done(result);
}

bool TfrmPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier, none = modifiers == Qt::NoModifier;
    if ((ctrl && key == Qt::Key_PageDown) || (none && key == Qt::Key_End)) {
        if (bbNext_->isEnabled())
            goToPage(pageCount());
        return true;
    }
    if ((ctrl && key == Qt::Key_PageUp) || (none && key == Qt::Key_Home)) {
        if (bbPrev_->isEnabled())
            goToPage(1);
        return true;
    }
    if (none && key == Qt::Key_PageDown) {
        if (bbNext_->isEnabled())
            bbNextClick();
        return true;
    }
    if (none && key == Qt::Key_PageUp) {
        if (bbPrev_->isEnabled())
            bbPrevClick();
        return true;
    }
    QGraphicsView* view = pageView();
    if (!none || !view)
        return false;
    QScrollBar* bar = nullptr;
    int step = ArrowStep;
    switch (key) {
        case Qt::Key_Left:
            step = -ArrowStep;
            [[fallthrough]];
        case Qt::Key_Right:
            bar = view->horizontalScrollBar();
            break;
        case Qt::Key_Up:
            step = -ArrowStep;
            [[fallthrough]];
        case Qt::Key_Down:
            bar = view->verticalScrollBar();
            break;
        default:
            return false;
    }
    bar->setValue(bar->value() + step);
    return true;
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
