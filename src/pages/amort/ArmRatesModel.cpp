#include "pages/amort/ArmRatesModel.h"

#include "calculators/FieldRanges.h"
#include "calculators/amort/AdjustableRate.h"
#include "core/ConversionError.h"
#include "core/NumberText.h"

namespace {

// The payment number's column; the other is the rate.
constexpr int kPayment = 0;

}  // namespace

ArmRatesModel::ArmRatesModel(RateSchedule& changes, std::function<std::int64_t()> initialRate,
                             std::function<void()> changed, std::function<void(const std::string&)> refused,
                             QObject* parent)
    : QAbstractTableModel(parent),
      changes_(changes),
      initialRate_(std::move(initialRate)),
      changed_(std::move(changed)),
      refused_(std::move(refused)) {}

void ArmRatesModel::reload() {
    beginResetModel();
    endResetModel();
}

int ArmRatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(changes_.size()) + 1;
}

int ArmRatesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ArmRatesModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || size_t(index.row()) >= changes_.size())
        return {};
    const RateChange& change = changes_[size_t(index.row())];
    if (index.column() == kPayment)
        return change.fromPayment;
    return QString::fromStdString(ArmRateText(change.rate));
}

QVariant ArmRatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == kPayment ? QStringLiteral("From Payment #") : QStringLiteral("Rate");
}

Qt::ItemFlags ArmRatesModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool ArmRatesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const std::string text = value.toString().trimmed().remove('%').toStdString();
    const size_t row = size_t(index.row());
    const bool adding = row == changes_.size();
    RateSchedule next = changes_;
    try {
        if (index.column() == kPayment) {
            if (text.empty()) {
                if (adding)
                    return false;
                next.erase(next.begin() + std::ptrdiff_t(row));
            } else {
                const int payment = ParseInteger(text);
                if (!Ranges::PaymentNo.contains(payment))
                    throw ConversionError("");
                if (adding)
                    next.push_back({payment, RateOfPayment(changes_, initialRate_(), payment)});
                else
                    next[row].fromPayment = payment;
            }
        } else {
            if (adding) {
                refused_("Please type the payment number of the change first.");
                return false;
            }
            const std::int64_t rate = ArmRateOfText(text);
            if (!Ranges::LoanRate.contains(double(rate) / 10000))
                throw ConversionError("");
            next[row].rate = rate;
        }
    } catch (const ConversionError&) {
        refused_(index.column() == kPayment
                     ? OutOfRangeMessage("From Payment #", Ranges::PaymentNo)
                     : OutOfRangeMessage("Rate", Ranges::LoanRate) + " (at most four decimals)");
        return false;
    }
    beginResetModel();
    changes_ = OrderedRateSchedule(std::move(next), int(Ranges::PaymentNo.max));
    endResetModel();
    changed_();
    return true;
}
