#!/bin/sh
# Under a file size limit the tools report the failed write and leave neither a part
# of the file nor a temporary file behind (the limit's signal would end them mid-write).
export_tool=$1 import_tool=$2 season=$3
dir=$(mktemp -d) || exit 1
json=$dir.json
trap 'rm -rf "$dir" "$json"' EXIT
"$export_tool" "$season" --format json --output "$json" || exit 1
fail=0
( ulimit -f 2; "$export_tool" "$season" --format csv --output "$dir/out.csv" ) 2>"$dir/err"
status=$?
[ "$status" = 1 ] || { echo "tabulon-export: status $status"; fail=1; }
grep -q 'out.csv: nicht schreibbar' "$dir/err" || { echo "tabulon-export said:"; cat "$dir/err"; fail=1; }
( ulimit -f 2; "$import_tool" "$json" --output "$dir/LIGA2023.BL1" ) 2>"$dir/err"
status=$?
[ "$status" = 1 ] || { echo "tabulon-import: status $status"; fail=1; }
grep -q 'LIGA2023.BL1: nicht schreibbar' "$dir/err" || { echo "tabulon-import said:"; cat "$dir/err"; fail=1; }
rm "$dir/err"
left=$(ls -A "$dir")
[ -z "$left" ] || { echo "left behind: $left"; fail=1; }
exit $fail
