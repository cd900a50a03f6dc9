#include "widgets/MaskedEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

#include "core/MaskedValue.h"

namespace {

// Accepts what the mask allows while typing: an optional minus where the mask allows one, at
// most the mask's integer digits, then optionally a point and at most its decimals. Checked by
// hand: a regular expression per field costs a compilation for each of the window's fields.
class MaskValidator : public QValidator {
public:
    MaskValidator(const MaskSpec& format, QObject* parent) : QValidator(parent), format_(format) {}

    // Judges the text without "$", ",", "%" and blanks (where a comma stands is judged on leaving
    // and on paste); it never rewrites the text, because
    // QLineEdit applies a validator's changes to programmatic setText() too.
    State validate(QString& input, int&) const override {
        QString cleaned = input;
        cleaned.remove('$').remove(',').remove('%').remove(' ');
        if (format_.kind == ValueKind::Count && cleaned.size() > format_.maxLength)
            return Invalid;
        return Fits(cleaned) ? Acceptable : Invalid;
    }

private:
    bool Fits(const QString& text) const {
        qsizetype i = 0;
        if (format_.signAllowed && i < text.size() && text[i] == '-')
            ++i;
        auto digits = [&](int most) {
            int n = 0;
            while (i < text.size() && text[i].isDigit() && n < most) {
                ++i;
                ++n;
            }
        };
        digits(format_.integerDigits);
        if (format_.typedDecimals() > 0 && i < text.size() && text[i] == '.') {
            ++i;
            digits(format_.typedDecimals());
        }
        return i == text.size();
    }

    const MaskSpec& format_;
};

// Black or white, whichever reads better on `background` (by its perceived brightness).
QColor ReadableOn(const QColor& background) {
    const double luma = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luma >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

MaskedEdit::MaskedEdit(PictureMask mask, QWidget* parent) : QLineEdit(parent), mask_(mask) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new MaskValidator(SpecOf(mask), this));
    const MaskSpec& format = SpecOf(mask);
    // Room for the widest text the mask shows, plus a little.
    int chars = std::max(format.maxLength, 6) + 2;
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(chars, '0')));
    // A wide window gives its room to the grids and charts: a field never grows to more than
    // twice what it holds.
    setMaximumWidth(2 * minimumWidth());
    setLook(Look::Entry);
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited_ = true; });
}

void MaskedEdit::setLook(Look look) {
    look_ = look;
    QPalette pal = QApplication::palette(this);
    switch (look) {
        case Look::Entry:
            break;
        case Look::Result:
            // Yellow, pale on a light palette and deep on a dark one, so it never glares.
            pal.setColor(QPalette::Base, pal.color(QPalette::Base).lightness() >= 128 ? QColor(255, 255, 160)
                                                                                      : QColor(92, 84, 20));
            pal.setColor(QPalette::Text, ReadableOn(pal.color(QPalette::Base)));
            break;
        case Look::Calculated:
        case Look::Answer:
            pal.setColor(QPalette::Base, pal.color(QPalette::Highlight));
            pal.setColor(QPalette::Text, ReadableOn(pal.color(QPalette::Base)));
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
        userEdited_ = false;
        setText(editTextOf(displayText_.isEmpty() ? text() : displayText_));
        entryText_ = text();
    }
    // A click has placed the caret by the time this runs; every other entry selects the value.
    if (event->reason() != Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

namespace {
constexpr const char* EnterButtonProperty = "quillmereEnterButton";
}

void MaskedEdit::SetEnterButton(QWidget* container, QAbstractButton* button) {
    container->setProperty(EnterButtonProperty, QVariant::fromValue(static_cast<QObject*>(button)));
}

void MaskedEdit::pressEnter() {
    QAbstractButton* button = nullptr;
    for (QWidget* w = parentWidget(); w && !button; w = w->parentWidget())
        button = qobject_cast<QAbstractButton*>(w->property(EnterButtonProperty).value<QObject*>());
    if (!button || !button->isEnabled()) {
        focusNextChild();
        return;
    }
    // The value is taken as on leaving, then the button acts; the field keeps the focus.
    emit left();
    if (!hasFocus())
        return;  // the value was refused and the message took the focus back
    button->click();
    setFocus(Qt::OtherFocusReason);
    editing_ = true;
    setText(editTextOf(displayText_));
    entryText_ = text();
    userEdited_ = false;
    selectAll();
}

void MaskedEdit::restoreEntryText() {
    setText(entryText_);
    userEdited_ = false;
    selectAll();
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly()) {
        pressEnter();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && editing_ && text() != entryText_) {
        restoreEntryText();
        event->accept();
        return;
    }
    // Typing may pass through "1,2" on its way to "1,234", so commas are judged when the field
    // is left; pasted text is complete, and a comma misplaced in it is refused at once.
    if (event->matches(QKeySequence::Paste) && !isReadOnly() &&
        !CommasGroupThousands(QApplication::clipboard()->text().toStdString())) {
        flash();
        event->accept();
        return;
    }
    const QString before = text();
    const int caret = cursorPosition();
    const QString selected = selectedText();
    QLineEdit::keyPressEvent(event);
    const bool typing = event->matches(QKeySequence::Paste) ||
                        (!event->text().isEmpty() && event->text().at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (typing && !isReadOnly() && text() == before && cursorPosition() == caret &&
        selectedText() == selected)
        flash();
}

// A refused key is seen and heard: the desktop's beep and a short red tint of the field.
void MaskedEdit::flash() {
    emit keyRefused();
    QApplication::beep();
    QPalette tinted = palette();
    tinted.setColor(QPalette::Base, QColor(255, 190, 190));
    tinted.setColor(QPalette::Text, Qt::black);
    setPalette(tinted);
    QTimer::singleShot(150, this, [this] { setLook(look_); });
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
