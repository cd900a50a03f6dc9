#include "printing/ReportPrinting.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "document/DocumentError.h"
#include "document/DocumentFile.h"
#include "printing/TfrmPreview.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportRenderer.h"
#include "widgets/EventGuard.h"
#include "widgets/PageHost.h"
#include "widgets/PlainMessageBox.h"

ReportPrinting::ReportPrinting(QWidget& window, PageHost& host)
    : QObject(&window), window_(window), host_(host), folder_(QDir::homePath()) {}

ReportPrinting::~ReportPrinting() = default;

QPrinter& ReportPrinting::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The margins of the PDFs; a printer that cannot print that close to the edge keeps its own.
        printer_->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    }
    return *printer_;
}

std::optional<Report> ReportPrinting::currentReport() const {
    return ReportOfPage(host_.state(), host_.currentCalculator());
}

void ReportPrinting::Print() {
    std::optional<Report> report = currentReport();
    if (!report)
        return;
    if (!preview_) {
        preview_ = new TfrmPreview(printer(), &window_);
        connect(preview_, &TfrmPreview::exportPdfRequested, this, Guarded([this] { exportPreviewPdf(); }));
    }
    auto* main = qobject_cast<QMainWindow*>(&window_);
    if (main)
        main->statusBar()->showMessage(report->progressTitle);
    preview_->MyPreview(*report, CurrentPageFrame(), pictures_);
    if (main)
        main->statusBar()->clearMessage();
}

void ReportPrinting::MnuFilePrintSetupClick() {
    QPrintDialog dialog(&printer(), &window_);
    dialog.setWindowTitle("Print Setup");
    dialog.exec();
}

QString ReportPrinting::askPath(const QString& title, const QString& filter, const QString& suffix) {
    const std::string& document = host_.state().CurrentFileName;
    const QString base = document.empty() ? ModuleOf(host_.currentCalculator()).pageName
                                          : QFileInfo(QString::fromStdString(document)).completeBaseName();
    QString path =
        QFileDialog::getSaveFileName(&window_, title, QDir(folder_).filePath(base + suffix), filter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += suffix;
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

bool ReportPrinting::save(const QString& path, const QByteArray& bytes) {
    try {
        SaveDocumentFile(path, bytes.toStdString());
    } catch (const DocumentError& e) {
        PlainMessageBox(&window_, QMessageBox::Warning,
                        QString("Cannot save %1: %2. Nothing was written.")
                            .arg(QDir::toNativeSeparators(path), QString::fromStdString(e.what())));
        return false;
    }
    return true;
}

bool ReportPrinting::writePdf(const QString& path, const QPageSize& paper) {
    std::optional<Report> report = currentReport();
    if (!report)
        return false;
    return save(path, RenderPdf(*report, CurrentPageFrame(), paper, pictures_));
}

bool ReportPrinting::writePdf(const QString& path) {
    std::optional<Report> report = currentReport();
    if (!report)
        return false;
    return save(path, RenderPdf(*report, CurrentPageFrame(), printer().pageLayout(), pictures_));
}

void ReportPrinting::mnuFileExportPdfClick() {
    if (!currentReport())
        return;
    const QString path = askPath("Export PDF", "PDF files (*.pdf)", ".pdf");
    if (!path.isEmpty())
        writePdf(path);
}

void ReportPrinting::exportPreviewPdf() {
    const Report* report = preview_ ? preview_->report() : nullptr;
    if (!report)
        return;
    const QString path = askPath("Export PDF", "PDF files (*.pdf)", ".pdf");
    if (path.isEmpty())
        return;
    save(path, RenderPdf(*report, CurrentPageFrame(), printer().pageLayout(), pictures_));
}

std::optional<std::string> ReportPrinting::currentCsv() const {
    return CsvOfPage(host_.state(), host_.currentCalculator());
}

bool ReportPrinting::writeCsv(const QString& path) {
    std::optional<std::string> csv = currentCsv();
    return csv && save(path, QByteArray::fromStdString(*csv));
}

void ReportPrinting::mnuFileExportCsvClick() {
    if (!currentCsv())
        return;
    const QString path = askPath("Export CSV", "CSV files (*.csv)", ".csv");
    if (!path.isEmpty())
        writeCsv(path);
}

void ReportPrinting::addFileMenuItems(QMenu* file, QAction* before) {
    auto* pdf = new QAction("Export P&DF...", file);
    pdf->setObjectName("mnuFileExportPdf");
    connect(pdf, &QAction::triggered, this, Guarded([this] { mnuFileExportPdfClick(); }));
    auto* csv = new QAction("Export &CSV...", file);
    csv->setObjectName("mnuFileExportCsv");
    connect(csv, &QAction::triggered, this, Guarded([this] { mnuFileExportCsvClick(); }));
    file->insertActions(before, {pdf, csv});
    auto follow = [this, pdf, csv] {
        const CalculatorModule& page = ModuleOf(host_.currentCalculator());
        pdf->setEnabled(page.printed);
        csv->setEnabled(page.exportsCsv);
    };
    follow();
    connect(file, &QMenu::aboutToShow, this, follow);
}
