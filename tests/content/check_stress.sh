#!/usr/bin/env bash
# The committed stress listings match what the voice's phonemizer makes of
# the phrase tables, and a phrase stressed wrongly is caught.
#
#   check_stress.sh SOURCE_DIR
set -uo pipefail
SRC=${1:?usage: $0 SOURCE_DIR}
tool="$SRC/tools/voices/stress_listing.pl"
failed=0
passed=0

for table in "$SRC"/assets/phrases/*.tsv; do
    lang=$(basename "$table" .tsv)
    if perl "$tool" --check "$table" "$SRC/assets/phrases/stress/$lang.txt"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
done

# The fixture's listing has «лиса́» where the voice says «ли́са».
out=$(perl "$tool" --check "$SRC/tests/content/stress/ru.tsv" "$SRC/tests/content/stress/ru.txt")
if [[ $? -ne 0 && "$out" == *"лиса́ -> ли́са"* ]]; then
    passed=$((passed + 1))
else
    echo "FAIL: the fixture's wrong stress was not named:"
    echo "$out"
    failed=$((failed + 1))
fi

echo "voice_stress: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
