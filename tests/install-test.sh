#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that every file lands in its freedesktop
# place and that the desktop entry, the MIME type and the AppStream file are valid.
# Usage: install-test.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for f in bin/quillmere \
         share/applications/quillmere.desktop \
         share/mime/packages/quillmere.xml \
         share/icons/hicolor/scalable/apps/quillmere.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-quillmere.svg \
         share/metainfo/com.tallowmark.quillmere.metainfo.xml \
         share/quillmere/help/quillmere.qch \
         share/quillmere/help/quillmere.qhc; do
  if [ ! -f "$prefix/$f" ]; then
    echo "not installed: $f"
    status=1
  fi
done
[ -x "$prefix/bin/quillmere" ] || { echo "the program is not executable"; status=1; }

desktop-file-validate "$prefix/share/applications/quillmere.desktop" || status=1
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.tallowmark.quillmere.metainfo.xml" || status=1
# The MIME package is well formed when the database tool accepts it.
mkdir -p "$prefix/mimecheck/packages"
cp "$prefix/share/mime/packages/quillmere.xml" "$prefix/mimecheck/packages/"
update-mime-database "$prefix/mimecheck" || status=1
grep -q 'application/x-quillmere' "$prefix/mimecheck/globs2" || { echo "no *.qlm glob"; status=1; }
exit $status
