#include "app/PageRegistry.h"

#include <array>

#include "calculators/amort/AmortPage.h"
#include "calculators/bw/BwPage.h"
#include "calculators/ecc/EccPage.h"
#include "calculators/hsp/HspPage.h"
#include "calculators/ls/LsPage.h"
#include "calculators/mq/MqPage.h"
#include "calculators/ppc/PpcPage.h"
#include "calculators/qc/QcPage.h"
#include "calculators/rc/RcPage.h"
#include "calculators/rvb/RvbPage.h"
#include "widgets/AccessibleNames.h"

namespace {

using Factory = CalculatorPage* (*)(PageHost&);

template <class Page>
CalculatorPage* Make(PageHost& host) {
    return new Page(host);
}

// In the order of CalcId.
constexpr std::array<Factory, CalculatorCount> Factories{
    nullptr,      Make<QcPage>,  Make<MqPage>, Make<LsPage>,  Make<AmortPage>, Make<EccPage>,
    Make<RcPage>, Make<RvbPage>, Make<BwPage>, Make<PpcPage>, Make<HspPage>,
};

}  // namespace

CalculatorPage* CreatePage(CalcId id, PageHost& host) {
    Factory make = Factories[static_cast<size_t>(id)];
    CalculatorPage* page = make ? make(host) : nullptr;
    if (page)
        NameUnlabelledFields(page);
    return page;
}
