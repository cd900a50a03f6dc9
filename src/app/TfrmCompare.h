#pragma once

#include <QDialog>
#include <vector>

#include "document/DocumentComparison.h"

class QStandardItemModel;
class QTableView;
struct CalculatorState;

// "Compare Documents...": two or three documents side by side in one table of their key
// figures, one column per document read, the best value of each row in bold. A document that
// cannot be read is named in a message and left out; the table exports as CSV.
class TfrmCompare : public QDialog {
    Q_OBJECT
public:
    TfrmCompare(const CalculatorState& base, QWidget* parent = nullptr);

    // Reads the documents; returns the messages of those that could not be read.
    QStringList compare(const QStringList& paths);
    const std::vector<ComparedDocument>& documents() const { return documents_; }
    // The table as CSV: a header row with the documents' names, then one record per figure.
    std::string csv() const;

private:
    void exportCsv();
    void fill();

    const CalculatorState& base_;
    std::vector<ComparedDocument> documents_;
    QStandardItemModel* model_ = nullptr;
    QTableView* grdCompare_ = nullptr;
};

// The File menu's command: asks for two or three documents and shows the comparison.
void CompareDocuments(QWidget* window, const CalculatorState& base);
