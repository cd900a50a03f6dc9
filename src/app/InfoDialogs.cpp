#include "app/InfoDialogs.h"

#include <QDate>
#include <QDesktopServices>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BuildInfo.h"
#include "preferences/LinkSettings.h"
#include "widgets/SvgIcon.h"

QString CompileDate() {
    const QDate built = QDate::fromString(BuildInfo::BuildDate, Qt::ISODate);
    // English month names whatever the user's locale, as everywhere in the program.
    return QLocale::c().toString(built, "MMMM d, yyyy");
}

void ShowCentred(QDialog& dialog, QWidget* owner) {
    dialog.adjustSize();
    if (owner) {
        QRect o = owner->frameGeometry();
        dialog.move(o.left() + (o.width() - dialog.width()) / 2,
                    o.top() + (o.height() - dialog.height()) / 2);
    }
    dialog.exec();
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(QString(" About %1").arg(BuildInfo::Caption));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName("imgAboutProduct");
    picture->setPixmap(SvgIcon(":/desktop/quillmere.svg").pixmap(64, 64));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* name = new QLabel("<b>Quillmere</b>", this);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* facts = new QGridLayout;
    facts->addWidget(new QLabel("Version:", this), 0, 0);
    auto* version = new QLabel(BuildInfo::Version, this);
    version->setObjectName("lblVersion");
    facts->addWidget(version, 0, 1);
    facts->addWidget(new QLabel("Compile Date:", this), 1, 0);
    auto* date = new QLabel(CompileDate(), this);
    date->setObjectName("lblCompileDate");
    facts->addWidget(date, 1, 1);
    layout->addLayout(facts);
    auto* maker = new QLabel(
        "Tallowmark makes real estate calculators for home buyers,\n"
        "real estate professionals, lenders and financial planners.",
        this);
    maker->setAlignment(Qt::AlignCenter);
    layout->addWidget(maker);
    QUrl site = LinkSettings::address("lnkMakerSite");
    if (site.isValid()) {
        auto* link = new QLabel(QString("<a href=\"%1\">%2</a>").arg(site.toString(), site.host()), this);
        link->setObjectName("lnkMakerSite");
        link->setToolTip("Visit us on the web");
        link->setStatusTip("Visit us on the web");
        link->setAlignment(Qt::AlignCenter);
        connect(link, &QLabel::linkActivated, this, [site] { QDesktopServices::openUrl(site); });
        layout->addWidget(link);
    }
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("btnClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignCenter);
}

TfrmDisclaimer::TfrmDisclaimer(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDisclaimer");
    setWindowTitle("Disclaimer");
    auto* layout = new QVBoxLayout(this);
    for (const char* line :
         {"NOTE:  While effort was made to ensure the accuracy of these calculations,",
          "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this "
          "information to "
          "your particular financial question.",
          "Please consult your own financial advisor before making any financial decision."}) {
        auto* label = new QLabel(line, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton(" &OK", this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    setMinimumWidth(520);
}
