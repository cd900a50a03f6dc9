#pragma once

#include <QDialog>
#include <optional>

#include "reports/Report.h"
#include "reports/ReportRenderer.h"

class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The print preview: the prepared pages of one report with page buttons, three zoom modes and
// printing. Made on the first print and kept; each run shows a new report from page 1.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    TfrmPreview(QPrinter& printer, QWidget* parent);

    // Lays the report out and shows it modally, maximized on the parent's screen; returns when
    // the window closes.
    void MyPreview(const Report& report, const PageFrame& frame, const ReportPictures* pictures);
    // The same without waiting (tests, and the modal run above).
    void prepare(const Report& report, const PageFrame& frame, const ReportPictures* pictures);

    int currentPage() const;
    int pageCount() const;
    const Report* report() const { return report_ ? &*report_ : nullptr; }

    void FormShow();
    void bbPrevClick();
    void bbNextClick();
    void bbZoomOutClick();
    void bbZoom100Click();
    void bbZoomInClick();
    void bbPrintClick();
    void bbCloseClick();

signals:
    // "Export PDF..." was pressed: the preview's report on the preview's paper.
    void exportPdfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormClose();
    void goToPage(int page);
    void updatePageControls();
    void chooseZoom(QPushButton* chosen);
    // Both scroll bars at their start: the top of page 1 in view.
    void scrollToStart();
    QGraphicsView* pageView() const;

    QPrinter& printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* Label1_ = nullptr;
    QPushButton *bbPrev_ = nullptr, *bbNext_ = nullptr, *bbZoomOut_ = nullptr, *bbZoom100_ = nullptr,
                *bbZoomIn_ = nullptr, *bbPrint_ = nullptr, *bbExportPdf_ = nullptr, *bbClose_ = nullptr;
    std::optional<Report> report_;
    PageFrame frame_;
    const ReportPictures* pictures_ = nullptr;
};
