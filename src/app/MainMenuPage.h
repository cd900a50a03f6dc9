#pragma once

#include <QWidget>
#include <functional>

#include "calculators/CalculatorId.h"

// The start page: one button per calculator and the product's picture, name and description.
// A click on the picture opens the About box.
class MainMenuPage : public QWidget {
public:
    MainMenuPage(std::function<void(CalcId)> go, std::function<void()> about, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> about_;
};
