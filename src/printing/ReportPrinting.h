#pragma once

#include <QObject>
#include <QPageSize>
#include <memory>
#include <optional>

#include "reports/Report.h"

class PageHost;
class QAction;
class QMenu;
class QPrinter;
class QWidget;
class ReportPictures;
class TfrmPreview;

// The window's printing: the current page's report in the preview, the printer set-up, and the
// PDF and CSV exports. It owns the one printer, made on first use and shared by printing, its
// set-up dialog and the preview, so start-up builds none.
class ReportPrinting : public QObject {
    Q_OBJECT
public:
    ReportPrinting(QWidget& window, PageHost& host);
    ~ReportPrinting() override;

    // The report of the page that is showing, in the preview; nothing on a page without one.
    void Print();
    // The system's printer dialog (printer, paper, orientation); nothing is printed.
    void MnuFilePrintSetupClick();
    // Asks for a file and writes the current page's report as a PDF on the printer's paper,
    // orientation and margins, so it holds the pages the preview shows.
    void mnuFileExportPdfClick();
    // Asks for a file and writes the grid of the current page (schedule or loan spread) as CSV.
    void mnuFileExportCsvClick();

    // Writes through a temporary file that replaces `path` only when it is whole; false (after a
    // message) when there is nothing to write or the file cannot be written.
    bool writePdf(const QString& path, const QPageSize& paper);
    // The same on the printer's page layout, as the preview lays it out.
    bool writePdf(const QString& path);
    bool writeCsv(const QString& path);

    // "Export PDF..." and "Export CSV..." in the File menu before `before`; they follow the page.
    void addFileMenuItems(QMenu* file, QAction* before);

    // What fills the reports' picture elements (the charts); null for none.
    void setPictures(const ReportPictures* pictures) { pictures_ = pictures; }

    QPrinter& printer();
    // Null until the first print.
    TfrmPreview* preview() const { return preview_; }

private:
    std::optional<Report> currentReport() const;
    std::optional<std::string> currentCsv() const;
    bool save(const QString& path, const QByteArray& bytes);
    QString askPath(const QString& title, const QString& filter, const QString& suffix);
    void exportPreviewPdf();

    QWidget& window_;
    PageHost& host_;
    std::unique_ptr<QPrinter> printer_;
    TfrmPreview* preview_ = nullptr;
    const ReportPictures* pictures_ = nullptr;
    QString folder_;
};
