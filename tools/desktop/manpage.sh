#!/usr/bin/env bash
# The game's manual page (section 6), made from its --help text, so the two say the same:
#   tools/desktop/manpage.sh PROGRAM OUT.6
# The first line of the help names the game; "Usage:" gives the synopsis; the indented
# "--option ARG  text" lines (and the lines indented further below them) become the options;
# the paragraphs after them become the notes.
set -euo pipefail
program="$1"
out="$2"
"$program" --help | awk '
function esc(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.\047]/) s = "\\&" s
    return s
}
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
NR == 1 {
    split($0, head, " - ")
    n = split(head[1], words, " ")
    version = words[n]
    summary = head[2]
    print ".TH SCHITALKA 6 \"\" \"schitalka " version "\" \"Games\""
    print ".SH NAME"
    print "schitalka \\- " esc(summary)
    next
}
/^Usage:/ {
    print ".SH SYNOPSIS"
    print ".B schitalka"
    print "[\\fIoptions\\fR]"
    print ".SH DESCRIPTION"
    print "Schitalka is a counting game for small children: " esc(summary) ", in Russian and in English."
    print "It opens a window, or with \\fB\\-\\-headless\\fR runs on a virtual clock without one."
    print ".SH OPTIONS"
    section = "options"
    next
}
section == "options" && /^  -/ {
    line = substr($0, 3)
    split_at = match(line, /  +/)
    if (split_at) { name = substr(line, 1, split_at - 1); text = trim(substr(line, split_at)) }
    else { name = line; text = "" }
    print ".TP"
    print "\\fB" esc(name) "\\fR"
    if (text != "") print esc(text)
    next
}
section == "options" && /^      / { print esc(trim($0)); next }
/^$/ { if (section == "notes") print ".PP"; next }
{
    if (section == "options") { print ".SH NOTES"; section = "notes" }
    print esc($0)
}
' > "$out"
