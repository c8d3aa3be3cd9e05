#!/bin/sh
# Runs one Qt Test program built for Windows under Wine (CTest runs each
# test through this, inside wine.sh): Qt Test's report comes through Wine
# only into a file, so it is written to test-results/<test>.txt beside the
# build and then printed; the test's own exit status is kept.
#   packaging/windows/qtest.sh RESULTS_DIR TEST.exe [ARGS...]
results=$1
test=$2
shift 2
mkdir -p "$results"
report=$results/$(basename "$test" .exe).txt
rm -f "$report"
wine "$test" -o "$(winepath -w "$report" 2>/dev/null)",txt "$@"
status=$?
cat "$report" 2>/dev/null || echo "(no report written)"
exit $status
