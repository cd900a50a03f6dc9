#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that every file lands in its freedesktop
# place, that the desktop entry, the MIME type and the AppStream file are valid, and that the
# install brought the prefix's desktop databases up to date.
# Usage: install-test.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for f in bin/quillmere \
         share/applications/com.tallowmark.quillmere.desktop \
         share/mime/packages/quillmere.xml \
         share/icons/hicolor/scalable/apps/quillmere.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-quillmere.svg \
         share/icons/hicolor/48x48/apps/quillmere.png \
         share/icons/hicolor/128x128/apps/quillmere.png \
         share/icons/hicolor/48x48/mimetypes/application-x-quillmere.png \
         share/icons/hicolor/128x128/mimetypes/application-x-quillmere.png \
         share/metainfo/com.tallowmark.quillmere.metainfo.xml \
         share/man/man1/quillmere.1.gz \
         share/doc/quillmere/copyright \
         share/doc/quillmere/changelog.gz \
         share/quillmere/help/quillmere.qch \
         share/quillmere/help/quillmere.qhc; do
  if [ ! -f "$prefix/$f" ]; then
    echo "not installed: $f"
    status=1
  fi
done
[ -x "$prefix/bin/quillmere" ] || { echo "the program is not executable"; status=1; }

desktop-file-validate "$prefix/share/applications/com.tallowmark.quillmere.desktop" || status=1
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.tallowmark.quillmere.metainfo.xml" || status=1
for size in 48 128; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/quillmere.png" | grep -q "PNG image data, $size x $size" ||
    { echo "the ${size}-pixel icon is no $size x $size PNG"; status=1; }
done
# The install ran the database tools on the prefix: the MIME package is well formed and known.
grep -q 'application/x-quillmere' "$prefix/share/mime/globs2" || { echo "no *.qlm glob"; status=1; }
grep -q '^application/x-quillmere=com.tallowmark.quillmere.desktop;' \
  "$prefix/share/applications/mimeinfo.cache" || { echo "the desktop database lacks the entry"; status=1; }
exit $status
