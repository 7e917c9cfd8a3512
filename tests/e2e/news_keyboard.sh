#!/usr/bin/env bash
# Starts sorvo on a demo player with one ticked news site whose server takes the connection and never
# answers, starts the download with the keyboard (F4, F9) and stops it with Enter on the progress window's
# focused "キャンセル": the window goes, the site stays not updated, no note is written, and the program
# still answers. Exit 77: Xvfb, xdotool or python3 is missing.
# Usage: news_keyboard.sh SORVO MAKE_DEMO_PLAYER
set -uo pipefail
sorvo=$1
make_player=$2
source "$(dirname "$0")/session.sh"
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
e2e_setup

e2e_silent_news_site 待ち
notes_before=$(find "$work/player/Notes" -type f | wc -l)
e2e_start

main=$(window '^Sorvo') || true
[ -n "$main" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$main"
sleep 1 # the recognition runs right after the window shows
xdotool key --clearmodifiers F4
sleep 0.5
xdotool key --clearmodifiers F9
progress=$(window 'ダウンロード状況') || true
[ -n "$progress" ] || fail "the download's progress window did not appear"
sleep 0.5
# Enter on the focused "キャンセル", as a keyboard user stops the work.
xdotool windowfocus --sync "$progress"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name 'ダウンロード状況' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name 'ダウンロード状況' >/dev/null 2>&1 && fail "Enter did not stop the download"
kill -0 "$sorvo_pid" 2>/dev/null || fail "sorvo ended"
[ "$(find "$work/player/Notes" -type f | wc -l)" -eq "$notes_before" ] || fail "a note was written"
echo "PASS: Enter on the progress window's focused button stopped the download"
exit 0
