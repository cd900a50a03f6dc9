#include "app/MainMenuPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/CalculatorModule.h"
#include "widgets/EventGuard.h"
#include "widgets/HoverCaption.h"
#include "widgets/SvgIcon.h"

MainMenuPage::MainMenuPage(std::function<void(CalcId)> go, std::function<void()> about, QWidget* parent)
    : QWidget(parent), about_(std::move(about)) {
    setObjectName("Menu");
    auto* layout = new QHBoxLayout(this);
    auto* buttons = new QVBoxLayout;
    for (const CalculatorModule& info : Modules()) {
        if (info.id == CalcId::Menu)
            continue;
        auto* b = new QPushButton(info.buttonCaption, this);
        b->setObjectName(info.buttonName);
        b->setToolTip(info.buttonHint);
        b->setStatusTip(info.buttonHint);
        b->setFlat(true);
        RedCaptionOnHover(b);
        CalcId id = info.id;
        connect(b, &QPushButton::clicked, this, Guarded([go, id] { go(id); }));
        buttons->addWidget(b, 0, Qt::AlignLeft);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* right = new QVBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("imgProduct");
    picture->setPixmap(SvgIcon(":/desktop/quillmere.svg").pixmap(96, 96));
    picture->setAlignment(Qt::AlignCenter);
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
    auto* name = new QLabel("Quillmere", this);
    name->setObjectName("lblProductName");
    QFont f = name->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 2);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    auto* description = new QLabel(
        "Quillmere is a collection\n"
        "of real estate calculators designed to help\n"
        "you better estimate the effects of the financial\n"
        "details involved in a real estate transaction.\n"
        "Please consult your own qualified financial\n"
        "advisor before making financial decisions.",
        this);
    description->setObjectName("lblDescription");
    description->setAlignment(Qt::AlignCenter);
    right->addStretch();
    right->addWidget(picture);
    right->addWidget(name);
    right->addWidget(description);
    right->addStretch();
    layout->addLayout(right, 1);
}

bool MainMenuPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == "imgProduct" && event->type() == QEvent::MouseButtonRelease) {
        RunGuarded(about_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
