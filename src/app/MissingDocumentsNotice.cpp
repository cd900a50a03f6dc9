#include "app/MissingDocumentsNotice.h"

#include <QFileInfo>
#include <QMessageBox>

MissingDocumentsNotice::MissingDocumentsNotice(QWidget* window) : QObject(window), window_(window) {
    gather_.setSingleShot(true);
    gather_.setInterval(GatherMs);
    connect(&gather_, &QTimer::timeout, this, &MissingDocumentsNotice::show);
}

void MissingDocumentsNotice::add(const QString& path) {
    names_ << QFileInfo(path).fileName();
    if (box_)
        box_->setText(text());
    else if (!gather_.isActive())
        gather_.start();
}

QString MissingDocumentsNotice::text() const {
    QStringList lines;
    for (const QString& name : names_.mid(0, MostListed))
        lines << QString("Cannot open %1: the file does not exist.").arg(name);
    if (names_.size() > MostListed)
        lines << QString("... and %1 more.").arg(names_.size() - MostListed);
    return lines.join('\n');
}

void MissingDocumentsNotice::show() {
    // Not exec(): the box must not hold up the event loop, or later handovers could not join it.
    box_ = new QMessageBox(QMessageBox::Warning, "Quillmere", text(), QMessageBox::Ok, window_);
    box_->setObjectName("msgMissingDocuments");
    box_->setTextFormat(Qt::PlainText);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    connect(box_, &QDialog::finished, this, [this] { names_.clear(); });
    box_->open();
}
