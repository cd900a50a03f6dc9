#pragma once

#include <string>

#include "calculators/PreferredValues.h"
#include "calculators/StartDate.h"
#include "calculators/amort/AmortSheet.h"
#include "calculators/bw/BwSheet.h"
#include "calculators/ecc/EccSheet.h"
#include "calculators/hsp/HspSheet.h"
#include "calculators/ls/LsSheet.h"
#include "calculators/mq/MqSheet.h"
#include "calculators/ppc/PpcSheet.h"
#include "calculators/qc/QcSheet.h"
#include "calculators/rc/RcSheet.h"
#include "calculators/rvb/RvbSheet.h"

// Everything the calculators hold: the main window owns the one instance, and documents and
// resets take it by reference, so no subsystem needs to reach into the widgets.
struct CalculatorState {
    PreferredValues prefs;

    QcSheet qc;
    MqSheet mq;
    LsSheet ls;
    AmortSheet amort;
    EccSheet ecc;
    RcSheet rc;
    RvbSheet rvb;
    BwSheet bw;
    PpcSheet ppc;
    HspSheet hsp;

    std::string CurrentFileName;  // full path of the open document; empty when there is none
    StartDate date;               // taken once at start-up
};
