#include "app/PageRegistry.h"

#include <array>

#include "pages/amort/AmortPage.h"
#include "pages/bw/BwPage.h"
#include "pages/ecc/EccPage.h"
#include "pages/hsp/HspPage.h"
#include "pages/ls/LsPage.h"
#include "pages/mq/MqPage.h"
#include "pages/ppc/PpcPage.h"
#include "pages/qc/QcPage.h"
#include "pages/rc/RcPage.h"
#include "pages/rvb/RvbPage.h"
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
