#include "app/TfrmCompare.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/DocumentCommands.h"
#include "calculators/CalculatorState.h"
#include "document/DocumentError.h"
#include "document/DocumentFile.h"
#include "reports/GridCsv.h"
#include "widgets/EventGuard.h"
#include "widgets/PlainMessageBox.h"

namespace {
constexpr const char* Caption = "Compare Documents";
}

TfrmCompare::TfrmCompare(const CalculatorState& base, QWidget* parent) : QDialog(parent), base_(base) {
    setObjectName("frmCompare");
    setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(this);
    model_ = new QStandardItemModel(this);
    grdCompare_ = new QTableView(this);
    grdCompare_->setObjectName("grdCompare");
    grdCompare_->setAccessibleName("Key figures of the documents");
    grdCompare_->setModel(model_);
    grdCompare_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCompare_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdCompare_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(grdCompare_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* exportButton = buttons->addButton("&Export CSV...", QDialogButtonBox::ActionRole);
    exportButton->setObjectName("btnCompareExportCsv");
    connect(exportButton, &QPushButton::clicked, this, Guarded([this] { exportCsv(); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 420);
}

QStringList TfrmCompare::compare(const QStringList& paths) {
    QStringList failures;
    documents_.clear();
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        try {
            documents_.push_back(CompareDocumentText(base_, ReadDocumentFile(path), name.toStdString()));
        } catch (const DocumentError& e) {
            failures << QString("Cannot open %1: %2.").arg(name, QString::fromStdString(e.what()));
        } catch (const std::exception& e) {
            // A document that opens but whose figures cannot be taken is named; the others show.
            failures << QString("Cannot compare %1: %2.").arg(name, QString::fromStdString(e.what()));
        }
    }
    fill();
    return failures;
}

void TfrmCompare::fill() {
    model_->clear();
    const auto best = BestValues(documents_);
    QStringList columns, rows;
    std::vector<size_t> figures;  // the figure of each row shown
    for (const ComparedDocument& d : documents_)
        columns << QString::fromStdString(d.name);
    for (const KeyFigureInfo& info : KeyFigures()) {
        if (ShownFigure(info.figure, documents_)) {
            rows << info.name;
            figures.push_back(size_t(info.figure));
        }
    }
    model_->setColumnCount(int(documents_.size()));
    model_->setRowCount(int(figures.size()));
    model_->setHorizontalHeaderLabels(columns);
    model_->setVerticalHeaderLabels(rows);
    for (int r = 0; r < int(figures.size()); ++r) {
        const size_t figure = figures[size_t(r)];
        for (int c = 0; c < int(documents_.size()); ++c) {
            auto* item = new QStandardItem(QString::fromStdString(documents_[size_t(c)].texts[figure]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (best[figure][size_t(c)]) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip("Best of the documents");
                item->setData("Best of the documents", Qt::AccessibleDescriptionRole);
            }
            model_->setItem(r, c, item);
        }
    }
}

std::string TfrmCompare::csv() const {
    std::vector<std::string> header{"Figure"};
    for (const ComparedDocument& d : documents_)
        header.push_back(d.name);
    CsvRows rows;
    for (const KeyFigureInfo& info : KeyFigures()) {
        if (!ShownFigure(info.figure, documents_))
            continue;
        std::vector<std::string> row{info.name};
        for (const ComparedDocument& d : documents_)
            row.push_back(d.texts[size_t(info.figure)]);
        rows.push_back(std::move(row));
    }
    return GridCsv(header, rows);
}

void TfrmCompare::exportCsv() {
    const QString path = QFileDialog::getSaveFileName(
        this, "Export CSV", "comparison.csv", "CSV files (*.csv)", nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    try {
        SaveDocumentFile(path, csv());
    } catch (const DocumentError& e) {
        PlainMessageBox(this, QMessageBox::Warning,
                        QString("Cannot save %1: %2.").arg(QFileInfo(path).fileName(), e.what()));
    }
}

void CompareDocuments(QWidget* window, const CalculatorState& base) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(window, "Compare Documents", QString(), DocumentCommands::Filter,
                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (paths.isEmpty())
        return;
    if (paths.size() < 2 || paths.size() > 3) {
        PlainMessageBox(window, QMessageBox::Information, "Please choose two or three documents to compare.");
        return;
    }
    TfrmCompare dialog(base, window);
    const QStringList failures = dialog.compare(paths);
    if (!failures.isEmpty())
        PlainMessageBox(window, QMessageBox::Warning, failures.join("\n"));
    if (!dialog.documents().empty())
        dialog.exec();
}
