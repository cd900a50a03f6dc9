#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "core/MaskedValue.h"
#include "widgets/MaskedEdit.h"

class MessageSink;

// The caption of the label naming a field ("Term in Months"), or its name without one.
QString FieldCaption(const QWidget* field);

// Connects masked entry fields to the sheet values they show. Leaving a field writes its text
// into the value, runs the field's handler (guarded) and then refreshes every bound field from
// the sheet, so the page always shows what the sheet holds. A value the user has just typed
// outside its field's range is refused with a message instead: the field gets back its old
// value, selected, and keeps the focus.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit FieldBinder(QObject* parent = nullptr) : QObject(parent) {}

    // Binds an edit to a value; the edit takes the value's name as objectName.
    MaskedEdit* bind(MaskedEdit* edit, MaskedValue& value, Handler onLeft = {});
    // Runs after every handler, successful or not (the page refreshes its other controls here).
    void setAfterChange(Handler afterChange) { afterChange_ = std::move(afterChange); }
    // Where the refusals of typed values are told.
    void setMessages(MessageSink* messages) { messages_ = messages; }
    // Runs when the user left a field they had edited.
    void setOnUserEdit(Handler onUserEdit) { onUserEdit_ = std::move(onUserEdit); }

    // Shows every bound value in its edit.
    void refresh();
    MaskedEdit* editOf(const MaskedValue& value) const;

    // True while a handler runs: a message box opened by a handler sets off no further "left".
    static bool busy();

private:
    struct Binding {
        MaskedEdit* edit;
        MaskedValue* value;
    };
    void fieldLeft(const Binding& binding, const Handler& onLeft);
    // False (after telling the user) when the typed text is not a value the field takes.
    bool accept(const Binding& binding);

    std::vector<Binding> bindings_;
    Handler afterChange_;
    MessageSink* messages_ = nullptr;
    Handler onUserEdit_;
};

// Gives every masked field under `root` a tooltip: what it means (its hint or its label), its unit
// and, for an entry, the range it takes; a result says it is calculated.
void CompleteFieldTips(QWidget* root);
