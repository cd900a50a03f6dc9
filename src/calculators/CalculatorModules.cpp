#include "calculators/CalculatorModule.h"

#include "calculators/amort/AmortModule.h"
#include "calculators/bw/BwModule.h"
#include "calculators/ecc/EccModule.h"
#include "calculators/hsp/HspModule.h"
#include "calculators/ls/LsModule.h"
#include "calculators/menu/MenuModule.h"
#include "calculators/mq/MqModule.h"
#include "calculators/ppc/PpcModule.h"
#include "calculators/qc/QcModule.h"
#include "calculators/rc/RcModule.h"
#include "calculators/rvb/RvbModule.h"

const std::array<std::reference_wrapper<const CalculatorModule>, CalculatorCount>& Modules() {
    // In the order of CalcId: a module's place is its default-calculator index.
    static const std::array<std::reference_wrapper<const CalculatorModule>, CalculatorCount> table{
        MenuModule(), QcModule(),  MqModule(), LsModule(),  AmortModule(), EccModule(),
        RcModule(),   RvbModule(), BwModule(), PpcModule(), HspModule(),
    };
    return table;
}

const CalculatorModule& ModuleOf(CalcId id) {
    return Modules()[static_cast<size_t>(id)];
}

Recalculation RecalculateCalculator(CalculatorState& state, CalcId id) {
    if (auto recalculate = ModuleOf(id).recalculate)
        return recalculate(state);
    return {};
}

void RecalculateAll(CalculatorState& state) {
    for (const CalculatorModule& module : Modules())
        RecalculateCalculator(state, module.id);
}
