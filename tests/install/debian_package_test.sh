#!/usr/bin/env bash
# The Debian package as a user's system gets it: built from the build tree with
# cpack, lintian without errors, the dependencies found from the binaries; then, as
# root, installed with dpkg -i, tabulon run from /usr/bin, removed with dpkg -r
# leaving nothing of it behind.
set -euo pipefail
cpack=$1 build=$2
skip() { echo "SKIPPED: $*"; exit 77; }
for tool in dpkg-shlibdeps lintian readelf; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/deps --tests installs it)"
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(echo "$out"/tabulon_*.deb)
[ -f "$deb" ] || { echo "no package in $out"; cat "$out/cpack.log"; exit 1; }
lint=$(lintian --fail-on error "$deb" 2>&1) || { echo "lintian reports errors:"; echo "$lint"; exit 1; }

# The C++ runtime, and CUPS where the programs use it, come from Depends.
depends=$(dpkg-deb -f "$deb" Depends)
dpkg-deb -x "$deb" "$out/root"
needed=$(find "$out/root" -type f -perm -u+x -exec readelf -d {} + | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
wanted=(libc6 libstdc++6)
grep -qx 'libcups.so.2' <<<"$needed" && wanted+=(libcups2)
for package in "${wanted[@]}"; do
  grep -q "\(^\|, \)$package" <<<"$depends" || { echo "Depends ($depends) lacks $package"; exit 1; }
done
echo "Depends: $depends"

[ "$(id -u)" -eq 0 ] || skip "package built and lintian-clean; dpkg -i and dpkg -r need root (CI runs scripts/test as root)"
if dpkg-query -W -f='${Status}' tabulon 2>/dev/null | grep -q "ok installed"; then
  skip "a tabulon package is installed on this machine already; it is left alone"
fi
# One test run at a time installs the package on this machine.
exec 9>"${TMPDIR:-/tmp}/tabulon-package-test.lock"
flock -w 300 9
remove() { dpkg -r tabulon >/dev/null 2>&1 || true; }
trap 'remove; rm -rf "$out"' EXIT
dpkg -i "$deb" >/dev/null
version=$(cd / && HOME="$out" /usr/bin/tabulon --version)
[ "$version" = "tabulon $(dpkg-deb -f "$deb" Version)" ] || { echo "tabulon --version said: $version"; exit 1; }
help=$(/usr/bin/tabulon-import --help)
[[ $help == "usage: tabulon-import "* ]] || { echo "tabulon-import --help said: $help"; exit 1; }
for program in TABULON R T S; do
  [ -x /usr/libexec/tabulon/$program ] || { echo "/usr/libexec/tabulon/$program is missing"; exit 1; }
done
dpkg -r tabulon >/dev/null
trap 'rm -rf "$out"' EXIT
state=$(dpkg-query -W -f='${Status}' tabulon 2>/dev/null || true)
case "$state" in "" | *not-installed*) ;; *) echo "after dpkg -r: $state"; exit 1 ;; esac
left=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | while read -r f; do
  [ -d "$f" ] && continue  # shared folders such as /usr/bin stay
  [ -e "$f" ] && echo "$f"
done || true)
[ -z "$left" ] || { echo "left behind by dpkg -r:"; echo "$left"; exit 1; }
for dir in /usr/libexec/tabulon /usr/share/tabulon /usr/share/doc/tabulon; do
  [ ! -e "$dir" ] || { echo "left behind by dpkg -r: $dir"; exit 1; }
done
echo "installed, ran tabulon --version from /usr/bin, removed cleanly"
