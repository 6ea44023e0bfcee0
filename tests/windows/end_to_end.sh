#!/usr/bin/env bash
# The Windows setup program as a user meets it, under Wine on a display of its
# own with a Windows user of its own: a silent install, the installed
# Tonquill.exe converting the samples through its real window, the output
# folder kept in the registry; then as users meet Windows: a read-only
# earlier MP3, an output folder past 260 characters, a stick that fills up,
# the samples at a stick's root added by "Add All WAV File(s) In Folder";
# and a silent uninstall that leaves nothing.
#   end_to_end.sh [SETUP_EXE]   (default: $TONQUILL_WINDOWS_SETUP)
set -euo pipefail
setup=${1:-${TONQUILL_WINDOWS_SETUP:?name the setup program}}
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
server=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The server picks a free display and prints it once it accepts clients.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

wine "$setup" /S || fail "the setup program failed"
user=$(id -un)
programs=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs
app=$programs/Tonquill
start_menu="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tonquill.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tonquill'
for file in Tonquill.exe tonquill-encode.exe lame.exe HAND-M.CUR x/o.cjs Uninstall.exe platforms/qwindows.dll; do
    [ -f "$app/$file" ] || fail "the setup program did not install $file"
done
[ -f "$start_menu" ] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "not in the list of installed programs"

out=$work/out
mkdir -p "$out"
out_windows="Z:${out//\//\\}\\"
wine reg add 'HKCU\Software\Marlowick\Tonquill' /v ShowAgain /d 1 /f >/dev/null
# A stick E: with the samples at its root; the program starts in its
# sub-folder, where "E:" alone leads.
stick=$work/stick
mkdir -p "$stick/sub"
cp "$app"/Samples/*.wav "$stick/"
cp "$(ls "$app"/Samples/*.wav | head -1)" "$stick/sub/not at the root.wav"
ln -sfn "$stick" "$WINEPREFIX/dosdevices/e:"
cd "$stick/sub"
count_windows() { xdotool search --onlyvisible --name '^Tonquill$' 2>/dev/null | wc -l; }
wait_windows() { # count seconds
    for _ in $(seq $(($2 * 10))); do [ "$(count_windows)" -eq "$1" ] && return 0; sleep 0.1; done
    return 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null; }
start_program() {
    wine "$app/Tonquill.exe" &
    program=$!
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Tonquill$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the main window did not appear"
    sleep 1
}
# Closed as a user closes it, the program ends.
close_program() {
    # The window may be gone before the key's release reaches it, which
    # xdotool calls a failure; whether the program ended is checked below.
    xdotool key --window "$window" alt+F4 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$program" 2>/dev/null || fail "the program did not end when its window was closed"
}
load_samples() {
    click 408 183 # Load Sample/Example Files
    wait_windows 2 10 || fail "the question about the sample folder did not appear"
    xdotool key Escape 2>/dev/null
    wait_windows 1 10 || fail "the question did not close on Escape"
}
start_converting() {
    click 268 275 # Start Converting
    wait_windows 2 120 || fail "\"Done.\" did not come within 120 s"
    xdotool key Return 2>/dev/null
    wait_windows 1 10 || fail "the report did not close on Enter"
}
# A long output folder is given through the settings, which a start reads:
# Wine drops keys typed into the box faster than it takes them.
convert_samples_into() { # WINDOWS_FOLDER
    wine reg add 'HKCU\Software\Marlowick\Tonquill' /v Text1 /d "$1" /f >/dev/null
    start_program
    load_samples
    start_converting
    close_program
}
windows_path() { echo "Z:${1//\//\\}"; }

start_program
load_samples
click 245 231 # the output folder
xdotool key ctrl+a 2>/dev/null
xdotool type --delay 10 "$out_windows" 2>/dev/null
click 268 275 # Start Converting
wait_windows 2 120 || fail "\"Done.\" did not come within 120 s"
xdotool key Return 2>/dev/null
wait_windows 1 10 || fail "the report did not close on Enter"
stored=$(wine reg query 'HKCU\Software\Marlowick\Tonquill' /v Text1 | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
[ "$stored" = "$out_windows" ] || fail "the registry holds the output folder \"$stored\", not \"$out_windows\""

# Each MP3 carries its sample's title and decodes to its length (16-bit PCM
# from lame --decode).
seconds() { # the data chunk's bytes over the bytes per second of a PCM WAV
    local rate channels bits bytes
    rate=$(od -An -tu4 -j24 -N4 "$1" | tr -d ' ')
    channels=$(od -An -tu2 -j22 -N2 "$1" | tr -d ' ')
    bits=$(od -An -tu2 -j34 -N2 "$1" | tr -d ' ')
    bytes=$(( $(stat -c %s "$1") - $(grep -abo data "$1" | head -1 | cut -d: -f1) - 8 ))
    echo $(( bytes * 1000 / (rate * channels * bits / 8) ))
}
samples=0
for wav in "$app"/Samples/*.wav; do
    mp3=$out/$(basename "${wav%.wav}").mp3
    [ -s "$mp3" ] || fail "$(basename "$mp3") was not written"
    # The sample's title went in front, in an ID3v2.3 tag (UTF-16 when not ASCII).
    title=$(basename "${wav%.wav}")
    [ "$(head -c 4 "$mp3" | od -An -tx1 | tr -d ' ')" = 49443303 ] || fail "$(basename "$mp3") has no ID3v2.3 tag"
    LC_ALL=C grep -q '[^ -~]' <<<"$title" || grep -aqF "$title" "$mp3" || fail "$(basename "$mp3") lacks its title"
    lame --quiet --decode "$mp3" "$work/back.wav"
    expected=$(seconds "$wav") decoded=$(seconds "$work/back.wav")
    [ $(( decoded - expected )) -le 60 ] && [ $(( expected - decoded )) -le 60 ] ||
        fail "$(basename "$mp3") decodes to $decoded ms, not $expected ms"
    samples=$((samples + 1))
done
[ "$samples" -ge 4 ] || fail "only $samples samples were installed"
# The same list into the same folder again, one MP3 read-only meanwhile: it
# is the user's, and stays as it is.
protected=$(ls "$out"/*.mp3 | head -1)
printf 'the protected MP3' > "$protected"
chmod a-w "$protected" # Windows' read-only mark, as Wine keeps it
start_converting
close_program
[ "$(cat "$protected")" = "the protected MP3" ] || fail "the read-only $(basename "$protected") was replaced"
[ -z "$(find "$protected" -perm /222)" ] || fail "the read-only $(basename "$protected") lost its mark"
[ -z "$(find "$out" -name '.*')" ] || fail "hidden files were left beside the MP3s: $(find "$out" -name '.*')"

# An output folder past 260 characters, as deep music folders are.
deep=$work/deep
while [ ${#deep} -lt 290 ]; do deep="$deep/artist album disc and title"; done
mkdir -p "$deep"
convert_samples_into "$(windows_path "$deep")"
[ "$(ls "$deep"/*.mp3 | wc -l)" -eq "$samples" ] || fail "not every sample became an MP3 in a folder past 260 characters"

# A stick that fills up: what is there is whole, and nothing is left beside it.
small=$work/small
mkdir -p "$small"
if mount -t tmpfs -o size=256k tmpfs "$small" 2>/dev/null; then
    ln -sfn "$small" "$WINEPREFIX/dosdevices/f:"
    convert_samples_into 'F:\'
    left=$(find "$small" -mindepth 1 ! -name '*.mp3')
    for mp3 in "$small"/*.mp3; do
        [ -e "$mp3" ] || continue
        lame --quiet --decode "$mp3" "$work/back.wav" || fail "$(basename "$mp3") on the full stick is broken"
    done
    umount "$small"
    [ -z "$left" ] || fail "a full stick kept files beside its MP3s: $left"
else
    echo "No small drive could be mounted here: the full stick is not tried."
fi

# The samples at the stick's root, added by "Add All WAV File(s) In Folder" on E:\.
rooted=$work/rooted
mkdir -p "$rooted"
wine reg add 'HKCU\Software\Marlowick\Tonquill' /v Text1 /d "$(windows_path "$rooted")" /f >/dev/null
start_program
click 400 150 # Add All WAV File(s) In Folder
wait_windows 2 10 || fail "the extension prompt did not appear"
xdotool key Return 2>/dev/null # "wav"
picker_shown() { xdotool search --onlyvisible --name '^Please select folder to add:$' >/dev/null 2>&1; }
for _ in $(seq 100); do picker_shown && break; sleep 0.1; done
picker_shown || fail "the folder picker did not appear"
sleep 0.5
xdotool type --delay 25 'E:\' 2>/dev/null
xdotool key Return 2>/dev/null
for _ in $(seq 100); do picker_shown || break; sleep 0.1; done
! picker_shown || fail "the folder picker did not take E:\\"
start_converting
close_program
for wav in "$stick"/*.wav; do
    [ -s "$rooted/$(basename "${wav%.wav}").mp3" ] || fail "$(basename "$wav") at the stick's root was not converted"
done
[ -s "$rooted/not at the root.mp3" ] || fail "the stick's sub-folder was not scanned"
rm -f "$WINEPREFIX/dosdevices/e:" "$WINEPREFIX/dosdevices/f:"

# The uninstaller runs on from a copy of itself; it is done when every
# program of this Windows user has ended.
wine "$app/Uninstall.exe" /S
timeout 60 wineserver -w || fail "the uninstaller did not end within 60 s"
[ ! -e "$app" ] || fail "left behind: $(cd "$app" && find . | head -5 | tr '\n' ' ')"
[ ! -e "$start_menu" ] || fail "the Start-menu entry was left behind"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the entry in the list of installed programs was left behind"
echo "Installed, converted $samples samples five ways, uninstalled: 1 passed, 0 failed"
