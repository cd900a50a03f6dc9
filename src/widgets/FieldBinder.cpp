#include "widgets/FieldBinder.h"

#include <QLabel>
#include <QTimer>

#include "calculators/FieldRanges.h"
#include "calculators/InputError.h"
#include "core/ConversionError.h"
#include "core/MathError.h"
#include "widgets/MessageSink.h"
#include "widgets/EventGuard.h"

namespace {

int busyDepth = 0;

// Holds the binder busy for as long as it lives, whatever leaves the scope.
class BusyScope {
public:
    BusyScope() { ++busyDepth; }
    ~BusyScope() { --busyDepth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace

QString FieldCaption(const QWidget* field) {
    for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            if (label->buddy() != field)
                continue;
            QString caption = label->text();
            // "&&" is a shown "&"; a single "&" marks the shortcut.
            caption.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
            caption = caption.trimmed();
            if (caption.endsWith(':'))
                caption.chop(1);
            return caption.simplified();
        }
    }
    return field->accessibleName().isEmpty() ? field->objectName() : field->accessibleName();
}

bool FieldBinder::busy() {
    return busyDepth > 0;
}

MaskedEdit* FieldBinder::bind(MaskedEdit* edit, MaskedValue& value, Handler onLeft) {
    edit->setObjectName(value.name());
    Binding binding{edit, &value};
    bindings_.push_back(binding);
    connect(edit, &MaskedEdit::left, this,
            [this, binding, onLeft = std::move(onLeft)] { fieldLeft(binding, onLeft); });
    edit->showValueText(QString::fromStdString(value.text()));
    return edit;
}

void FieldBinder::fieldLeft(const Binding& binding, const Handler& onLeft) {
    if (busy())
        return;
    BusyScope scope;
    if (!accept(binding))
        return;
    if (binding.edit->userEdited() && onUserEdit_)
        onUserEdit_();
    RunGuarded([&] {
        if (!binding.edit->isReadOnly())
            binding.value->setText(binding.edit->text().toStdString());
        if (!onLeft)
            return;
        // Only an edit of the user's on the page showing asks for the results: a field left
        // without typing, or left because its page went away, tells nothing, so a state that
        // cannot be computed never brings its message back on every Tab or click.
        const bool asked = binding.edit->userEdited() && binding.edit->isVisible();
        try {
            onLeft();
        } catch (const InputError& e) {
            // About the field just left, or about a value that fits its own range but not the
            // others; a zero a reset left is not.
            if (asked && (e.field() == binding.value->name() || !e.outsideTable()))
                throw;
        } catch (...) {
            if (asked)
                throw;
        }
    });
    refresh();
    if (afterChange_)
        RunGuarded(afterChange_);
}

bool FieldBinder::accept(const Binding& binding) {
    MaskedEdit* edit = binding.edit;
    if (!edit->userEdited() || edit->isReadOnly())
        return true;
    const auto range = RangeOf(binding.value->name());
    MaskedValue typed = *binding.value;
    bool fits = true;
    try {
        fits = typed.setText(edit->text().toStdString()) &&
               (!range || range->contains(typed.value() * typed.maskSpec().shownScale));
    } catch (const ConversionError&) {
        fits = false;
    } catch (const MathError&) {
        fits = false;
    }
    if (fits)
        return true;
    const QString caption = FieldCaption(edit);
    const std::string text = range ? OutOfRangeMessage(caption.toStdString(), *range)
                                   : caption.toStdString() + " does not take this value.";
    if (messages_)
        messages_->showInformation(text);
    edit->restoreEntryText();
    // The focus has moved on to the next control; bring it back once the move is complete.
    edit->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, edit, [edit] {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    });
    return false;
}

void FieldBinder::refresh() {
    for (const Binding& b : bindings_)
        b.edit->showValueText(QString::fromStdString(b.value->text()));
}

MaskedEdit* FieldBinder::editOf(const MaskedValue& value) const {
    for (const Binding& b : bindings_) {
        if (b.value == &value)
            return b.edit;
    }
    return nullptr;
}

void CompleteFieldTips(QWidget* root) {
    for (MaskedEdit* edit : root->findChildren<MaskedEdit*>()) {
        QString meaning = edit->toolTip();
        if (meaning.isEmpty())
            meaning = FieldCaption(edit);
        const auto range = RangeOf(edit->objectName().toStdString());
        QString tip = meaning;
        if (range && !edit->isReadOnly())
            tip += QString("\n%1, %2")
                       .arg(QString::fromStdString(range->unitText()),
                            QString::fromStdString(range->rangeText()));
        else if (edit->isReadOnly())
            tip += SpecOf(edit->mask()).kind == ValueKind::Money ? "\nDollars, calculated" : "\nCalculated";
        edit->setToolTip(tip);
    }
}
