#include "widgets/FieldBinder.h"

#include "widgets/EventGuard.h"

namespace {
int busyDepth = 0;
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
    ++busyDepth;
    RunGuarded([&] {
        if (!binding.edit->isReadOnly())
            binding.value->setText(binding.edit->text().toStdString());
        if (onLeft)
            onLeft();
    });
    refresh();
    if (afterChange_)
        RunGuarded(afterChange_);
    --busyDepth;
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
