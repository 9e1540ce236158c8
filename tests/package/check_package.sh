#!/usr/bin/env bash
# Builds the Debian package of a Release build with CPack and checks it: CPack
# warns of nothing, the package holds exactly the expected files, depends on
# the C library alone, its programs are hardened, and lintian reports no
# error and no warning. Where dpkg-deb or lintian is missing, the check says
# so and ends with status 77 (skipped).
#
#   check_package.sh <cpack> <build dir> <program>...
set -euo pipefail

cpack=$1
build=$2
shift 2
programs=("$@")
here=$(dirname "$0")
packages=$build/packages

if ! command -v dpkg-deb >/dev/null; then
  echo "dpkg-deb is not installed: the Debian package is not checked"
  exit 77
fi

rm -rf "$packages"
if ! log=$("$cpack" --config "$build/CPackConfig.cmake" 2>&1); then
  echo "$log"
  exit 1
fi
echo "$log"
if grep -qi 'warning' <<<"$log"; then
  echo "cpack warned"
  exit 1
fi
debs=("$packages"/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "expected one package in $packages, found: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}

status=0
# The programs, each other program's manual page a link to triangle(1) in
# each language, and the documents.
expected='./usr/
./usr/bin/
./usr/share/
./usr/share/doc/
./usr/share/doc/triangle/
./usr/share/doc/triangle/changelog.gz
./usr/share/doc/triangle/copyright
./usr/share/man/
./usr/share/man/ja/
./usr/share/man/ja/man1/
./usr/share/man/ja/man1/triangle.1.gz
./usr/share/man/man1/
./usr/share/man/man1/triangle.1.gz'
for program in "${programs[@]}"; do
  expected+=$'\n'"./usr/bin/$program"
  if [[ $program != triangle ]]; then
    expected+=$'\n'"./usr/share/man/ja/man1/$program.1.gz -> triangle.1.gz"
    expected+=$'\n'"./usr/share/man/man1/$program.1.gz -> triangle.1.gz"
  fi
done
expected=$(LC_ALL=C sort <<<"$expected")
contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | LC_ALL=C sort)
if [[ $contents != "$expected" ]]; then
  echo "the package holds:"
  echo "$contents"
  echo "instead of:"
  echo "$expected"
  status=1
fi

# The GCC and C++ run-time libraries are linked into the programs.
depends=$(dpkg-deb -f "$deb" Depends)
if ! [[ $depends =~ ^libc6( \(>= [0-9.]+\))?$ ]]; then
  echo "the package depends on \"$depends\", not on the C library alone"
  status=1
fi

# Debian's mesh generator, triangle-bin, installs the same /usr/bin/triangle.
conflicts=$(dpkg-deb -f "$deb" Conflicts)
if [[ $conflicts != "triangle-bin" ]]; then
  echo "the package conflicts with \"$conflicts\", not with triangle-bin, whose /usr/bin/triangle is ours too"
  status=1
fi

root=$packages/root
dpkg-deb -x "$deb" "$root"
"$here/check_hardening.sh" "${programs[@]/#/$root/usr/bin/}" || status=1

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (apt-get install lintian): the package is built and checked, but not linted"
  [[ $status -eq 0 ]] && exit 77
  exit "$status"
fi
echo "lintian $deb"
lintian --fail-on error,warning "$deb" || status=1
exit "$status"
