#!/usr/bin/env bash
# Holds debian/changelog in step with CHANGELOG.md: every release has its
# entry VERSION-1 dated the release's day, every entry is of a release, and
# the newest entry is of the newest release.
# Usage: check_debian_changelog.sh CHANGELOG.md debian/changelog
set -euo pipefail
upstream=$1 debian=$2

# "VERSION DATE" per release, newest first.
releases=$(sed -n 's/^## \([^ ]*\) (\([0-9]*-[0-9]*-[0-9]*\))$/\1 \2/p' "$upstream")
# "VERSION DATE" per Debian entry, newest first, the date as the UTC day.
entries=$(dpkg-parsechangelog -l "$debian" --all --format rfc822 |
  awk -F': ' '$1 == "Version" { version = $2 } $1 == "Date" { print version "\t" $2 }' |
  while IFS=$'\t' read -r version stamp; do
    echo "$version $(LC_ALL=C date -u -d "$stamp" +%F)"
  done)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ -n "$releases" ] || fail "$upstream names no release"
[ -n "$entries" ] || fail "$debian has no entry"

while read -r version day; do
  [ -n "$version" ] || continue
  entry_day=$(awk -v v="$version-1" '$1 == v { print $2 }' <<<"$entries")
  if [ -z "$entry_day" ]; then
    fail "release $version has no entry $version-1"
  elif [ "$entry_day" != "$day" ]; then
    fail "entry $version-1 is dated $entry_day, the release $day"
  fi
done <<<"$releases"

while read -r version _; do
  [ -n "$version" ] || continue
  awk -v v="${version%-*}" '$1 == v { found = 1 } END { exit !found }' <<<"$releases" ||
    fail "entry $version is of no release in $upstream"
done <<<"$entries"

newest_release=$(head -n1 <<<"$releases" | cut -d' ' -f1)
newest_entry=$(head -n1 <<<"$entries" | cut -d' ' -f1)
[ "${newest_entry%-*}" = "$newest_release" ] ||
  fail "the newest entry is $newest_entry, the newest release $newest_release"

[ "$failures" -eq 0 ] || exit 1
echo "debian/changelog agrees with CHANGELOG.md: $(wc -l <<<"$entries") entries"
