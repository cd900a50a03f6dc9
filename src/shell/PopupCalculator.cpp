#include "shell/PopupCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "core/NumberText.h"

PopupCalculator::PopupCalculator(QWidget* parent) : QDialog(parent) {
    setObjectName("PopupCalculator");
    setWindowTitle("Popup Calculator");
    resize(400, 250);
    auto* grid = new QGridLayout(this);
    display_ = new QLineEdit("0", this);
    display_->setObjectName("edtDisplay");
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setFocusPolicy(Qt::NoFocus);
    QFont f = display_->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    display_->setFont(f);
    grid->addWidget(display_, 0, 0, 1, 5);
    const char* keys[4][5] = {{"7", "8", "9", "/", "C"},
                              {"4", "5", "6", "*", "CE"},
                              {"1", "2", "3", "-", "%"},
                              {"0", "+/-", ".", "+", "="}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            QString key = keys[r][c];
            auto* b = new QPushButton(key, this);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(b, r + 1, c);
        }
    }
}

QString PopupCalculator::display() const {
    return display_->text();
}

double PopupCalculator::current() const {
    return ParseDecimal(display_->text().toStdString());
}

void PopupCalculator::showNumber(double value) {
    if (!std::isfinite(value)) {
        error_ = true;
        display_->setText("Error");
        return;
    }
    display_->setText(QString::fromStdString(GeneralText(value, 12)));
}

void PopupCalculator::applyPending() {
    double x = current();
    switch (pending_.unicode()) {
        case '+':
            accumulator_ += x;
            break;
        case '-':
            accumulator_ -= x;
            break;
        case '*':
            accumulator_ *= x;
            break;
        case '/':
            accumulator_ = x == 0 ? NAN : accumulator_ / x;
            break;
        default:
            accumulator_ = x;
            break;
    }
    showNumber(accumulator_);
}

void PopupCalculator::press(const QString& key) {
    if (key == "C") {
        accumulator_ = 0;
        pending_ = QChar();
        error_ = false;
        startNew_ = true;
        display_->setText("0");
        return;
    }
    if (error_)
        return;  // only C leaves an error
    if (key == "CE") {
        display_->setText("0");
        startNew_ = true;
    } else if (key.size() == 1 && (key[0].isDigit() || key[0] == '.')) {
        QString t = startNew_ ? QString() : display_->text();
        if (key == "." && t.contains('.'))
            return;
        t += key;
        if (t.startsWith('.'))
            t.prepend('0');
        if (t.size() > 1 && t.startsWith('0') && t[1] != '.')
            t.remove(0, 1);
        display_->setText(t);
        startNew_ = false;
    } else if (key == "+/-") {
        double v = current();
        if (v != 0)
            showNumber(-v);
    } else if (key == "%") {
        showNumber(accumulator_ * current() / 100);
        startNew_ = true;
    } else if (key == "=") {
        applyPending();
        pending_ = QChar();
        startNew_ = true;
    } else {  // an operator
        if (!startNew_ || pending_.isNull())
            applyPending();
        pending_ = key[0];
        startNew_ = true;
    }
}

void PopupCalculator::keyPressEvent(QKeyEvent* event) {
    QString t = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        t = "=";
    if (event->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Delete)
        t = "CE";
    if (t == ",")
        t = ".";
    static const QString accepted = "0123456789.+-*/=%";
    if (t.size() == 1 && accepted.contains(t)) {
        press(t);
    } else if (t == "CE" || t.compare("c", Qt::CaseInsensitive) == 0) {
        press(t == "CE" ? "CE" : "C");
    } else {
        QDialog::keyPressEvent(event);
    }
}
