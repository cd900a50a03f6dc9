#include "update/TfrmUpdate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/BuildInfo.h"
#include "update/PlainMessage.h"
#include "update/TWebFileInfo.h"
#include "update/VersionPage.h"
#include "widgets/EventGuard.h"
#include "widgets/HelpContext.h"

namespace {

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* HintedButton(const QString& text, const char* name, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    return button;
}

}  // namespace

TfrmUpdate::TfrmUpdate(TWebFileInfo& webInfo, QWidget* parent) : QDialog(parent), web_(webInfo) {
    setObjectName("frmUpdate");
    setWindowTitle("Tallowmark Software's Update Wizard");
    HelpContext::Set(this, HelpContext::UpdateWizard);
    web_.setOwner(this);

    auto* layout = new QVBoxLayout(this);
    auto* product = PlainLabel(BuildInfo::ApplicationTitle, this);
    QFont big = product->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    product->setFont(big);
    layout->addWidget(product);
    layout->addWidget(PlainLabel("Tallowmark Software", this));

    auto* grid = new QGridLayout;
    lblCurrentVersion_ = addRow(grid, "Your Current Version:", "lblCurrentVersion", BuildInfo::Version);
    lblCurrentCompileDate_ =
        addRow(grid, "Current Compile Date:", "lblCurrentCompileDate", CompileDateText(BuildInfo::BuildDate));
    lblVersion_ = addRow(grid, "Newest Version on Server:", "lblVersion", "Status Unknown");
    lblDate_ = addRow(grid, "New Version Compile Date:", "lblDate", "Status Unknown");
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    lblUpdateStatus_ = PlainLabel("Update Status:  Unknown", this);
    lblUpdateStatus_->setObjectName("lblUpdateStatus");
    layout->addWidget(lblUpdateStatus_);
    // What the page said about its read-me and download, kept with the wizard but not shown.
    lblReadMe_ = PlainLabel({}, this);
    lblReadMe_->setObjectName("lblReadMe");
    lblReadMe_->hide();
    lblDownloadURL_ = PlainLabel({}, this);
    lblDownloadURL_->setObjectName("lblDownloadURL");
    lblDownloadURL_->hide();

    auto* buttons = new QHBoxLayout;
    btnCheckForUpdate_ = HintedButton("Check for &Update", "btnCheckForUpdate", {}, this);
    btnCheckForUpdate_->hide();
    connect(btnCheckForUpdate_, &QPushButton::clicked, this, Guarded([this] { CheckUpdate(); }));
    btnRetrieveUpdate_ = HintedButton(" &Retrieve Update", "btnRetrieveUpdate", " Retrieve Update ...", this);
    btnRetrieveUpdate_->hide();
    connect(btnRetrieveUpdate_, &QPushButton::clicked, this, Guarded([this] { RetrieveUpdate(); }));
    btnClose_ = HintedButton(" &Close Update Wizard", "btnClose", "Close Update Center", this);
    btnClose_->setDefault(true);
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch(1);
    buttons->addWidget(btnCheckForUpdate_);
    buttons->addWidget(btnRetrieveUpdate_);
    buttons->addWidget(btnClose_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

QLabel* TfrmUpdate::addRow(QGridLayout* grid, const QString& caption, const char* name, const QString& text) {
    const int row = grid->rowCount();
    grid->addWidget(PlainLabel(caption, this), row, 0);
    auto* value = PlainLabel(text, this);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(value, row, 1);
    return value;
}

void TfrmUpdate::setColour(QWidget* widget, Qt::GlobalColor colour) {
    QColor c(colour);
    // Pure red and blue are hard to read on a dark theme's window.
    if (palette().color(QPalette::Window).lightness() < 128)
        c = c.lighter(170);
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, c);
    widget->setPalette(p);
}

void TfrmUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once per wizard: a message box of the check must not set it off again.
    if (checkStarted_)
        return;
    checkStarted_ = true;
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { CheckUpdate(); }); });
}

void TfrmUpdate::CheckUpdate() {
    if (!web_.GetInfo()) {
        PlainMessage(this, QMessageBox::NoIcon, BuildInfo::ApplicationTitle,
                     "Get Info failed due to:\n" + web_.LastError());
        return;
    }
    const VersionInfo& info = web_.info();
    lblUpdateStatus_->setText("Update Information");
    setColour(lblUpdateStatus_, Qt::red);
    lblDate_->setText(info.ProductDateStr);
    lblVersion_->setText(info.ProductVersion);
    lblReadMe_->setText(info.ProductReadMe);
    lblDownloadURL_->setText(info.DownloadURL);
    for (QLabel* label : {lblDate_, lblVersion_, lblReadMe_, lblDownloadURL_})
        setColour(label, Qt::blue);
    if (IsUpdateAvailable())
        btnRetrieveUpdate_->show();
    else
        lblUpdateStatus_->setText("No Updated Version Available");
}

bool TfrmUpdate::IsUpdateAvailable() const {
    return IsNewerVersion(BuildInfo::Version, lblVersion_->text());
}

void TfrmUpdate::RetrieveUpdate() {
    if (web_.Active())
        web_.OfferUpdate();
}
