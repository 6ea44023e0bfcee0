#!/usr/bin/env bash
# Drive letters for the Windows tests under Wine, as a user's sticks are:
# Q: an empty folder of its own, R: a small drive that fills up, a tmpfs as
# the Linux tests use (where one can be mounted: as root). Wine takes a drive
# letter from a link in its prefix's dosdevices folder; it cannot take one to
# a FUSE mount, nor has this kernel FAT of its own.
#   drives.sh setup|cleanup FOLDER
set -uo pipefail
action=$1 folder=$2
devices=${WINEPREFIX:?the Wine prefix of the tests}/dosdevices
case $action in
setup)
    wine cmd /c exit >/dev/null 2>&1 # the prefix exists from here on
    mkdir -p "$folder/q" "$folder/r"
    ln -sfn "$folder/q" "$devices/q:"
    if mount -t tmpfs -o size=256k tmpfs "$folder/r" 2>/dev/null; then
        ln -sfn "$folder/r" "$devices/r:"
    else
        echo "No small drive here: its test skips."
    fi
    ;;
cleanup)
    rm -f "$devices/q:" "$devices/r:"
    umount "$folder/r" 2>/dev/null
    rm -rf "$folder"
    ;;
esac
exit 0
