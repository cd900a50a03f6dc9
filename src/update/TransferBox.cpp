#include "update/TransferBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "update/VersionPage.h"

TransferBox::TransferBox(Kind kind, const QString& line, QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(line, this);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    if (kind == Kind::Wait) {
        setObjectName("frmWait");
        setWindowTitle("Please Wait");
        title->setAlignment(Qt::AlignCenter);
        setMinimumSize(240, 100);
        setCursor(Qt::WaitCursor);
        return;
    }
    setObjectName("frmDownloadProgress");
    setWindowTitle("Download Progress");
    lblProgress_ = new QLabel(BytesReceivedText(0, -1), this);
    lblProgress_->setObjectName("lblProgress");
    layout->addWidget(lblProgress_);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("pbProgress");
    progressBar_->setRange(0, 0);  // busy until a total is known
    layout->addWidget(progressBar_);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    setMinimumWidth(360);
}

void TransferBox::showProgress(qint64 received, qint64 total) {
    if (!lblProgress_)
        return;
    lblProgress_->setText(BytesReceivedText(received, total));
    if (total < 0)
        return;
    if (progressBar_->maximum() != 100)
        progressBar_->setRange(0, 100);
    progressBar_->setValue(std::max(progressBar_->value(), ProgressPercent(received, total)));
}
