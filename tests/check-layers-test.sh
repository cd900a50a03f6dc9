#!/usr/bin/env bash
# The layer check passes on the tree and fails on each planted include against the layers.
set -u
check="$1/scripts/check-layers"
src="$1/src"
"$check" "$src" >/dev/null || { echo "the tree itself breaks the layers"; "$check" "$src"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
plant() {  # file, line to add
    rm -rf "$tmp/src" && cp -r "$src" "$tmp/src"
    mkdir -p "$(dirname "$tmp/src/$1")"
    printf '%s\n' "$2" >>"$tmp/src/$1"
    if "$check" "$tmp/src" >/dev/null; then
        echo "not caught: $2 in $1"
        status=1
    fi
}
plant calculators/CalculatorState.h '#include "widgets/PageHost.h"'
plant calculators/qc/QcSheet.h '#include "document/DocumentText.h"'
plant core/MortLib.h '#include <QString>'
plant document/DocumentText.h '#include "app/TfrmMain.h"'
plant widgets/MaskedEdit.h '#include "preferences/PreferencesFile.h"'
plant pages/ls/LsPage.h '#include "app/TfrmMain.h"'
plant reports/Planted.h '#include "widgets/CalculatorPage.h"'
plant update/Planted.h '#include "app/TfrmMain.h"'
plant Elsewhere.h '#include "core/MortLib.h"'
exit $status
