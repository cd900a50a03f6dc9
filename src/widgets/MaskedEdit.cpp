#include "widgets/MaskedEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

namespace {

// Accepts what the mask allows while typing.
class MaskValidator : public QValidator {
public:
    MaskValidator(const MaskSpec& format, QObject* parent) : QValidator(parent), format_(format) {
        QString sign = format.signAllowed ? "-?" : "";
        QString fraction = format.decimals > 0 ? QString("(\\.\\d{0,%1})?").arg(format.decimals) : "";
        pattern_.setPattern(QString("^%1\\d{0,%2}%3$").arg(sign).arg(format.integerDigits).arg(fraction));
    }

    // Judges the text without "$", ",", "%" and blanks; it never rewrites the text, because
    // QLineEdit applies a validator's changes to programmatic setText() too.
    State validate(QString& input, int&) const override {
        QString cleaned = input;
        cleaned.remove('$').remove(',').remove('%').remove(' ');
        if (format_.kind == ValueKind::Count && cleaned.size() > format_.maxLength)
            return Invalid;
        return pattern_.match(cleaned).hasMatch() ? Acceptable : Invalid;
    }

private:
    const MaskSpec& format_;
    QRegularExpression pattern_;
};

}  // namespace

MaskedEdit::MaskedEdit(PictureMask mask, QWidget* parent) : QLineEdit(parent), mask_(mask) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new MaskValidator(SpecOf(mask), this));
    const MaskSpec& format = SpecOf(mask);
    // Room for the widest text the mask shows, plus a little.
    int chars = std::max(format.maxLength, 6) + 2;
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(chars, '0')));
    setLook(Look::Entry);
}

void MaskedEdit::setLook(Look look) {
    look_ = look;
    QPalette pal = QApplication::palette(this);
    switch (look) {
        case Look::Entry:
            break;
        case Look::Result:
            pal.setColor(QPalette::Base, QColor(255, 255, 160));
            pal.setColor(QPalette::Text, Qt::black);
            break;
        case Look::Calculated:
        case Look::Answer:
            pal.setColor(QPalette::Base, pal.color(QPalette::Highlight));
            pal.setColor(QPalette::Text, Qt::black);
            break;
        case Look::Greyed:
            pal.setColor(QPalette::Text, pal.color(QPalette::Disabled, QPalette::Text));
            break;
    }
    setPalette(pal);
    bool readOnly = look == Look::Result || look == Look::Calculated;
    setReadOnly(readOnly);
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

QString MaskedEdit::editTextOf(const QString& displayText) {
    QString s = displayText;
    s.remove('$').remove(',').remove('%');
    return s;
}

void MaskedEdit::showValueText(const QString& text) {
    // While the user edits, only a change made elsewhere (a reset, a document) replaces the text.
    if (!editing_)
        setText(text);
    else if (text != displayText_)
        setText(editTextOf(text));
    displayText_ = text;
}

void MaskedEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!editing_ && !isReadOnly()) {
        editing_ = true;
        setText(editTextOf(displayText_.isEmpty() ? text() : displayText_));
    }
    // QLineEdit selects all on a Tab entry after this handler returns; put the caret at the end.
    QTimer::singleShot(0, this, [this] {
        deselect();
        end(false);
    });
}

void MaskedEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
        case Qt::PopupFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::MenuBarFocusReason:
            return;  // a menu or another window took the focus: not a move to another control
        default:
            break;
    }
    editing_ = false;
    emit left();
}
