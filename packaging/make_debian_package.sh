#!/usr/bin/env bash
# Makes the Debian source and binary packages the way a distribution does:
# the upstream tarball from the project's files (debian/ left out), unpacked
# beside it with debian/ added, then dpkg-buildpackage, which builds, runs the
# tests (unless DEB_BUILD_OPTIONS has nocheck) and packs.
#   packaging/make_debian_package.sh [OUT_DIR]     (default: build-deb)
# OUT_DIR ends up with the .orig.tar.gz, .debian.tar.xz, .dsc, .deb files and
# .changes. Further arguments go to dpkg-buildpackage.
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")
out=$(realpath -m "${1:-$source_dir/build-deb}")
shift || true
cd "$source_dir"

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
# The tarball's times are the changelog's, so the same sources make the same tarball.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
export SOURCE_DATE_EPOCH

rm -rf "$out"
mkdir -p "$out"
# The files git knows of (committed or not yet), as they are in the tree.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [[ $file == debian/* ]] || [ ! -e "$file" ] || printf '%s\0' "$file"
  done >"$out/files"
tar --create --null --files-from="$out/files" --transform="s|^|quorina-$upstream/|" \
  --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
  --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime |
  gzip -9n >"$out/quorina_$upstream.orig.tar.gz"
rm "$out/files"
tar -xzf "$out/quorina_$upstream.orig.tar.gz" -C "$out"
cp -a debian "$out/quorina-$upstream/"

# ccache, when there is one, through the compiler names it stands in for. dh
# gives the build a home of its own, so the cache is named here. Without a
# base folder: ccache would hand the compiler relative paths, which the
# build's -ffile-prefix-map does not map, and the debug information (so the
# build ids) would differ from a build without the cache.
if [ -d /usr/lib/ccache ] && command -v ccache >/dev/null; then
  PATH=/usr/lib/ccache:$PATH
  CCACHE_DIR=$(ccache -k cache_dir) CCACHE_BASEDIR=
  export PATH CCACHE_DIR CCACHE_BASEDIR
fi
cd "$out/quorina-$upstream"
nice dpkg-buildpackage -us -uc "$@"
