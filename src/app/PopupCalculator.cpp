#include "app/PopupCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/EventGuard.h"

namespace {

struct KeyButton {
    DeskKey key;
    const char* caption;
    const char* name;
};

constexpr KeyButton kButtons[4][5] = {
    {{DeskKey::Digit7, "7", "btnKey7"},
     {DeskKey::Digit8, "8", "btnKey8"},
     {DeskKey::Digit9, "9", "btnKey9"},
     {DeskKey::Divide, "/", "btnKeyDivide"},
     {DeskKey::Clear, "C", "btnKeyClear"}},
    {{DeskKey::Digit4, "4", "btnKey4"},
     {DeskKey::Digit5, "5", "btnKey5"},
     {DeskKey::Digit6, "6", "btnKey6"},
     {DeskKey::Multiply, "*", "btnKeyMultiply"},
     {DeskKey::ClearEntry, "CE", "btnKeyClearEntry"}},
    {{DeskKey::Digit1, "1", "btnKey1"},
     {DeskKey::Digit2, "2", "btnKey2"},
     {DeskKey::Digit3, "3", "btnKey3"},
     {DeskKey::Subtract, "-", "btnKeySubtract"},
     {DeskKey::Percent, "%", "btnKeyPercent"}},
    {{DeskKey::Digit0, "0", "btnKey0"},
     {DeskKey::ChangeSign, "+/-", "btnKeyChangeSign"},
     {DeskKey::Point, ".", "btnKeyPoint"},
     {DeskKey::Add, "+", "btnKeyAdd"},
     {DeskKey::Equals, "=", "btnKeyEquals"}},
};

}  // namespace

PopupCalculator::PopupCalculator(QWidget* parent) : QDialog(parent) {
    setObjectName("PopupCalculator");
    setWindowTitle("Popup Calculator");
    resize(400, 250);
    auto* grid = new QGridLayout(this);
    display_ = new QLineEdit(QString::fromStdString(calculator_.display()), this);
    display_->setObjectName("edtDisplay");
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setFocusPolicy(Qt::NoFocus);
    QFont f = display_->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    display_->setFont(f);
    grid->addWidget(display_, 0, 0, 1, 5);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const KeyButton& k = kButtons[r][c];
            auto* b = new QPushButton(k.caption, this);
            b->setObjectName(k.name);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, Guarded([this, key = k.key] { press(key); }));
            grid->addWidget(b, r + 1, c);
        }
    }
}

void PopupCalculator::press(DeskKey key) {
    calculator_.press(key);
    display_->setText(QString::fromStdString(calculator_.display()));
}

void PopupCalculator::keyPressEvent(QKeyEvent* event) {
    std::optional<DeskKey> key;
    switch (event->key()) {
        case Qt::Key_Escape:
            break;  // closes the dialog
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = DeskKey::Equals;
            break;
        case Qt::Key_Delete:
            key = DeskKey::ClearEntry;
            break;
        default:
            if (const QString t = event->text(); t.size() == 1 && t[0].unicode() < 128) {
                key = DeskKeyOfCharacter(t[0].toLatin1());
            }
            break;
    }
    if (key) {
        RunGuarded([this, k = *key] { press(k); });
    } else {
        QDialog::keyPressEvent(event);
    }
}
