#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <string>

#include "core/RateSchedule.h"

// The borrower's own rate changes as an editable table: "From Payment #" and "Rate", one row per
// change and a last empty row to add one. An edit that names no payment or no rate is refused
// with a message and changes nothing; emptying a payment removes its row.
class ArmRatesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `changes` is the sheet's table; a new row starts at the rate its payment pays now, from
    // `initialRate` before the first change. `changed` runs after each accepted edit, `refused`
    // shows why an edit was not taken.
    ArmRatesModel(RateSchedule& changes, std::function<std::int64_t()> initialRate,
                  std::function<void()> changed, std::function<void(const std::string&)> refused,
                  QObject* parent = nullptr);

    // Call after the sheet's table changed.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    RateSchedule& changes_;
    std::function<std::int64_t()> initialRate_;
    std::function<void()> changed_;
    std::function<void(const std::string&)> refused_;
};
