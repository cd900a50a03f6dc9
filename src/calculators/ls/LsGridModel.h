#pragma once

#include <QPalette>

#include "shell/StringTableModel.h"

// The loan spread table: the sheet's 12 by 8 cell texts with the header row and column drawn as
// fixed cells, the centre column and row in the highlight colour and the centre cell yellow with
// red text. Every cell carries the table's status-bar hint.
class LsGridModel : public StringTableModel {
    Q_OBJECT
public:
    LsGridModel(const Cells& cells, QObject* parent = nullptr);

    void setStatusTip(const QString& tip) { statusTip_ = tip; }

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPalette palette_;
    QString statusTip_;
};
