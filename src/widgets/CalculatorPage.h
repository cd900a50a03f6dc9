#pragma once

#include <QWidget>
#include <functional>

#include "calculators/CalculatorId.h"
#include "widgets/FieldBinder.h"
#include "widgets/PageHost.h"

class QGridLayout;
class QLabel;
class QAbstractButton;
class QPushButton;

// One page of the main window's notebook. Pages show a sheet of the CalculatorState and run
// its calculations; they are made once and never destroyed on a page change.
class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    CalculatorPage(CalcId id, PageHost& host, QWidget* parent = nullptr);

    CalcId id() const { return id_; }

    // The entry step when the user navigates to the page (recomputation, focus).
    virtual void enter() {}
    // The repair after a math error reached the error report; `current` tells whether this
    // page is showing. Throwing here leaves the page to cleanAfterFailedRepair().
    virtual void afterMathError(bool current) { Q_UNUSED(current); }
    virtual void cleanAfterFailedRepair() {}
    // Shows the sheet: every bound field and the page's other controls.
    virtual void refresh();

protected:
    // Shows the page's other controls (grids, captions, enabled states) from the sheet.
    virtual void refreshControls() {}

    PageHost& host() const { return host_; }
    CalculatorState& state() const { return host_.state(); }
    bool isCurrent() const { return host_.currentCalculator() == id_; }
    FieldBinder& binder() { return binder_; }

    // A labelled masked field in row `row` of `grid`, label in column `column` and the field in
    // the next one. Read-only results get the yellow look.
    MaskedEdit* addField(QGridLayout* grid, int row, int column, const QString& label, MaskedValue& value,
                         FieldBinder::Handler onLeft, MaskedEdit::Look look = MaskedEdit::Look::Entry);
    // A field without a label.
    MaskedEdit* makeField(MaskedValue& value, FieldBinder::Handler onLeft,
                          MaskedEdit::Look look = MaskedEdit::Look::Entry);
    // A push button whose click runs `onClick` inside the event guard.
    QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent,
                            std::function<void()> onClick);
    // The title of a panel: bold, in the highlight colours, across the panel.
    static QLabel* makePanelTitle(const QString& text, QWidget* parent);

private:
    CalcId id_;
    PageHost& host_;
    FieldBinder binder_;
};

// Sets a control's tooltip and status-bar hint: the text after "|" is the long hint.
void SetHint(QWidget* widget, const QString& hint);
