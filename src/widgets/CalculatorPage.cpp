#include "widgets/CalculatorPage.h"
#include "calculators/CalculatorModule.h"
#include "widgets/EventGuard.h"

#include <QPushButton>

#include <QGridLayout>
#include <QLabel>

#include "widgets/HelpContext.h"

void SetHint(QWidget* widget, const QString& hint) {
    int bar = hint.indexOf('|');
    widget->setToolTip(bar < 0 ? hint : hint.left(bar));
    widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

CalculatorPage::CalculatorPage(CalcId id, PageHost& host, QWidget* parent)
    : QWidget(parent), id_(id), host_(host), binder_(this) {
    setObjectName(ModuleOf(id).pageName);
    HelpContext::Set(this, ModuleOf(id).helpContext);
    binder_.setAfterChange([this] { refreshControls(); });
    binder_.setMessages(&host.messages());
    binder_.setOnUserEdit([&host] { host.markModified(); });
}

void CalculatorPage::refresh() {
    binder_.refresh();
    refreshControls();
}

MaskedEdit* CalculatorPage::makeField(MaskedValue& value, FieldBinder::Handler onLeft,
                                      MaskedEdit::Look look) {
    auto* edit = new MaskedEdit(value.mask(), this);
    edit->setLook(look);
    return binder_.bind(edit, value, std::move(onLeft));
}

QPushButton* CalculatorPage::makeButton(const char* name, const QString& caption, QWidget* parent,
                                        std::function<void()> onClick) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, Guarded(std::move(onClick)));
    return button;
}

QLabel* CalculatorPage::makePanelTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->setContentsMargins(6, 3, 6, 3);
    return title;
}

MaskedEdit* CalculatorPage::addField(QGridLayout* grid, int row, int column, const QString& label,
                                     MaskedValue& value, FieldBinder::Handler onLeft, MaskedEdit::Look look) {
    auto* caption = new QLabel(label, this);
    MaskedEdit* edit = makeField(value, std::move(onLeft), look);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}
