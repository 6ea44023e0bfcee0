#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as a user's
# machine and Debian's tools would: its contents, its dependencies, the
# desktop entry, the AppStream metainfo and lintian.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
cd "$build"
rm -f tonquill_*.deb
cpack -G DEB > cpack.log 2>&1 || { cat cpack.log; echo "FAIL: cpack could not build the package"; exit 1; }
deb=$(ls tonquill_*_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

app=usr/lib/tonquill
for path in usr/bin/tonquill $app/tonquill $app/tonquill-encode $app/HAND-M.CUR $app/x/o.cjs $app/lame \
    usr/share/applications/org.marlowick.Tonquill.desktop \
    usr/share/metainfo/org.marlowick.Tonquill.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.marlowick.Tonquill.png \
    usr/share/icons/hicolor/48x48/apps/org.marlowick.Tonquill.png \
    usr/share/icons/hicolor/256x256/apps/org.marlowick.Tonquill.png \
    usr/share/man/man1/tonquill.1.gz usr/share/doc/tonquill/copyright; do
    [ -e "$root/$path" ] || [ -L "$root/$path" ] || fail "the package has no $path"
done
[ "$(readlink "$root/usr/bin/tonquill")" = ../lib/tonquill/tonquill ] || fail "usr/bin/tonquill does not lead to the program"
[ "$(readlink "$root/$app/lame")" = ../../bin/lame ] || fail "the encoder link does not lead to /usr/bin/lame"
[ "$(ls "$root/$app/Samples" | wc -l)" -ge 4 ] || fail "the package has fewer than four sample recordings"
ls "$root/$app/Splash/"*.png > /dev/null 2>&1 || fail "the package has no splash picture"
[ ! -e "$root/$app/development-run" ] || fail "the package marks itself as a development run"
for language in de fr es it pt_BR pl ru ja zh_CN; do
    [ -s "$root/$app/translations/tonquill_$language.qm" ] || fail "the package has no words in $language"
done
grep -q '^Comment\[ja\]=WAV' "$root/usr/share/applications/org.marlowick.Tonquill.desktop" ||
    fail "the desktop entry has no Japanese comment"
grep -q '<summary xml:lang="de">' "$root/usr/share/metainfo/org.marlowick.Tonquill.metainfo.xml" ||
    fail "the metainfo has no German summary"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in lame libqt6widgets6 fonts-liberation; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tonquill ] || fail "the package is not called tonquill"
for recommended in qt6-wayland qt6-translations-l10n fonts-noto-cjk; do
    [[ $(dpkg-deb -f "$deb" Recommends) == *$recommended* ]] || fail "Recommends lacks $recommended"
done
# A build names a home page only when one was configured.
home=$(sed -n 's/^TONQUILL_HOME_PAGE:STRING=//p' CMakeCache.txt)
[ "$(dpkg-deb -f "$deb" Homepage)" = "$home" ] || fail "the package's home page is not the configured \"$home\""
metainfo=$root/usr/share/metainfo/org.marlowick.Tonquill.metainfo.xml
if [ -z "$home" ] && grep -q 'type="homepage"' "$metainfo"; then fail "the metainfo names a home page"; fi

desktop-file-validate "$root/usr/share/applications/org.marlowick.Tonquill.desktop" || fail "desktop-file-validate"
grep -q '^Categories=AudioVideo;Audio;' "$root/usr/share/applications/org.marlowick.Tonquill.desktop" ||
    fail "the desktop entry is not in AudioVideo/Audio"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.marlowick.Tonquill.metainfo.xml" || fail "appstreamcli"

# lintian: no error; the warnings that remain are printed for the record.
lintian --tag-display-limit 0 "$deb" > lintian.log 2>&1 || true
grep -v 'running with root privileges' lintian.log || true
if grep -q '^E: ' lintian.log; then fail "lintian reports errors"; fi

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed for $deb"
    exit 1
fi
echo "Package $deb: contents, desktop entry, metainfo and lintian are fine"
