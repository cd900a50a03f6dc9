#pragma once

#include <QLineEdit>

class QAbstractButton;

#include "core/PictureMask.h"

// The masked entry field. Shows the mask's text while not being edited, takes digits, one
// decimal point and a leading minus while editing ("$" and "%" are ignored, "," only where it
// separates thousands: elsewhere it is refused on leaving and on paste) and is right-aligned. Entered by the
// keyboard or from code it selects its whole text, so typing replaces the value; a click places the caret.
// Esc gives back the text it had on entry. A key it cannot take beeps and flashes the field. Emits left()
// each time the focus moves to another control of the same window, whether or not the text changed; a menu or
// another window taking the focus (a message box, for instance) does not count.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Look {
        Entry,       // window colours, editable, a Tab stop
        Result,      // yellow, read-only, skipped by Tab but focusable by mouse
        Calculated,  // highlight colour with black text, read-only, skipped by Tab
        Answer,      // highlight colour with black text, editable (a computed answer)
        Greyed,      // grey text (a disabled field waiting to be computed)
    };

    explicit MaskedEdit(PictureMask mask, QWidget* parent = nullptr);

    PictureMask mask() const { return mask_; }
    void setLook(Look look);
    Look look() const { return look_; }

    // Shows a value's text unless the user is editing this field.
    void showValueText(const QString& text);
    // The text while editing: the display text without "$", "," and "%".
    static QString editTextOf(const QString& displayText);

    // Whether the user typed into the field since it was entered.
    bool userEdited() const { return userEdited_; }
    // Back to the text the field had on entry, selected, for a value that was refused.
    void restoreEntryText();

    // Enter in a field presses the button set on the field's container (a page's Calculate),
    // keeping the focus in the field; without one it acts as Tab.
    static void SetEnterButton(QWidget* container, QAbstractButton* button);

signals:
    void left();
    // A key the field could not take.
    void keyRefused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureMask mask_;
    Look look_ = Look::Entry;
    QString displayText_;
    bool editing_ = false;
    bool userEdited_ = false;
    QString entryText_;

    void flash();
    void pressEnter();
};
