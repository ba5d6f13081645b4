#!/usr/bin/env bash
# Every manual page under the given folder passes mandoc's lint and renders through
# groff and man without a single message.
set -uo pipefail
man_dir=$1
status=0
mapfile -t pages < <(find "$man_dir" -name '*.1' | sort)
[ ${#pages[@]} -ge 4 ] || { echo "only ${#pages[@]} manual pages under $man_dir"; exit 1; }
report() {  # what was run, the page, what it said
  [ -z "$3" ] && return
  printf '%s %s:\n%s\n' "$1" "$2" "$3"
  status=1
}
for page in "${pages[@]}"; do
  report "mandoc -T lint" "$page" "$(mandoc -T lint -W style "$page" 2>&1)"
  report "groff -ww" "$page" "$(groff -ww -z -man -Tutf8 "$page" 2>&1)"
  report "man -l" "$page" "$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)"
done
exit $status
