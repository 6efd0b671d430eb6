#!/usr/bin/env bash
# The committed voice clips match the phrase tables (check_voices.pl), and the check
# itself catches a changed phrase and a missing clip and lists clips made for want of
# the neural voice (a fixture of one phrase).
#
#   check_voices.sh SOURCE_DIR
set -uo pipefail
SRC=${1:?usage: $0 SOURCE_DIR}
check="$SRC/tests/content/check_voices.pl"
fx="$SRC/tests/content/voices"
passed=0
failed=0
expect() {  # expect NAME STATUS PATTERN OUTPUT STATUS_GOT
    if [[ $5 -eq $2 && "$4" == *"$3"* ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL: $1 (exit $5):"
        echo "$4"
        failed=$((failed + 1))
    fi
}

out=$(perl "$check" "$SRC/assets/phrases" "$SRC/assets/voice" "$SRC/tools/voices/voices.tsv")
st=$?
echo "$out"
expect "the committed clips" 0 "voice_clips:" "$out" $st

out=$(perl "$check" "$fx/phrases" "$fx/voice" "$fx/voices.tsv")
expect "a fallback clip is listed" 0 "want of the neural voice (remake them with tools/voices/regenerate): en/hello" "$out" $?

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/phrases"
printf 'hello\t\tHello there!\n' >"$work/phrases/en.tsv"
out=$(perl "$check" "$work/phrases" "$fx/voice" "$fx/voices.tsv")
expect "a changed phrase" 1 'en/hello: the clip says "Hello!", the table "Hello there!"' "$out" $?

printf 'hello\t\tHello!\nbye\t\tBye!\n' >"$work/phrases/en.tsv"
out=$(perl "$check" "$work/phrases" "$fx/voice" "$fx/voices.tsv")
expect "a phrase without a clip" 1 "en/bye: no clip en/bye.opus" "$out" $?

echo "voice_clips fixture: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
