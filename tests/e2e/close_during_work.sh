#!/usr/bin/env bash
# Closes the window, as a window manager's close button does, in the middle of long work and answers
# "はい" when the window asks whether to stop it: the program ends within two seconds and the settings
# file is whole. MODE: "scan" (the recognition of a folder player with 200,000 files), "copy" (songs of
# several gigabytes being copied off) or "news" (a download from a server that never answers).
# Exit 77: Xvfb, xdotool or python3 is missing.
# Usage: close_during_work.sh MODE SORVO MAKE_DEMO_PLAYER
set -uo pipefail
mode=$1
sorvo=$2
make_player=$3
source "$(dirname "$0")/session.sh"
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
e2e_setup

case $mode in
scan)
    # A player of another kind: no database, its music folder walked file by file.
    rm -rf "$work/player"
    mkdir -p "$work/player/System" "$work/player/Media/Music"
    : >"$work/player/System/H10.mi4"
    python3 - "$work/player/Media/Music" <<'PY'
import os, sys
head = b"ID3\x03\x00\x00\x00\x00\x00\x10" + b"\x00" * 16 + b"\xff\xfb\x90\x64" + b"\x00" * 400
for d in range(500):
    folder = os.path.join(sys.argv[1], "A%03d" % d)
    os.mkdir(folder)
    for i in range(400):
        with open(os.path.join(folder, "s%03d.mp3" % i), "wb") as f:
            f.write(head)
PY
    ;;
copy)
    # Two songs of 3 GiB (sparse on the player, written in full by the copy).
    for f in $(find "$work/player/iPod_Control/Music" -name '*.mp3' | sort | head -2); do truncate -s 3G "$f"; done
    mkdir -p "$work/out"
    printf '#!/bin/sh\n' >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    ;;
news)
    e2e_silent_news_site "Slow site"
    ;;
*) fail "unknown mode $mode" ;;
esac
e2e_start

main=$(window '^Sorvo') || true
[ -n "$main" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
case $mode in
scan) sleep 0.5 ;; # the recognition starts as the window shows
copy)
    sleep 1
    e2e_extract_all_songs "$main" "$work/out"
    sleep 0.7
    ;;
news)
    sleep 1
    key "$main" F4
    key "$main" F9
    [ -n "$(window 'ダウンロード状況')" ] || fail "the download's progress window did not appear"
    sleep 0.5
    ;;
esac
kill -0 "$sorvo_pid" 2>/dev/null || fail "sorvo ended before the close"

python3 "$(dirname "$0")/close_window.py" "$main" || fail "the close message was not sent"
# Work in a progress window is stopped only after asking: "はい" is the default button.
if [ "$mode" != scan ]; then
    question=""
    for _ in $(seq 30); do
        question=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" |
            while read -r w; do [ "$(xdotool getwindowname "$w")" = Sorvo ] && echo "$w"; done | head -1)
        [ -n "$question" ] && break
        sleep 0.1
    done
    [ -n "$question" ] || fail "no question before stopping the work"
    xdotool windowfocus --sync "$question" 2>/dev/null
    xdotool key --clearmodifiers Return
fi
start=$(date +%s%N)
while kill -0 "$sorvo_pid" 2>/dev/null; do
    [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 2000 ] && fail "still running 2 s after the close ($mode)"
    sleep 0.05
done
wait "$sorvo_pid"
status=$?
sorvo_pid=""
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 0 ] || fail "exit status $status: $(tail -5 "$work/sorvo.log")"
grep -q '^\[Copyright\]' "$work/Velmor.INI" && grep -q '^Copyright=1' "$work/Velmor.INI" ||
    fail "the settings file lost its contents"
if [ "$mode" = news ]; then
    grep -q "^No.0=Slow site;http://127.0.0.1:" "$work/Velmor.INI" || fail "the news site is gone from the settings: $(cat "$work/Velmor.INI")"
fi
echo "PASS: closed during the $mode, ended ${elapsed} ms later, settings whole"
exit 0
