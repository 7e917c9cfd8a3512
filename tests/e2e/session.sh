# What the end-to-end scripts share, sourced by them: a work folder with a demo player and settings,
# Xvfb on a free display, the real window on the player in Japanese, and helpers to find its windows.
# The script sets sorvo and make_player first; e2e_setup, then (after its own preparations in
# "$work") e2e_start.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }

work=$(mktemp -d)
xvfb_pid=""
sorvo_pid=""
cleanup() {
    [ -n "$sorvo_pid" ] && kill "$sorvo_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

e2e_setup() {
    "$make_player" "$work/player" >/dev/null || fail "demo player not written"
    printf '[Copyright]\r\nCopyright=1\r\n' > "$work/Velmor.INI"
    mkdir -p "$work/bin"
}

e2e_start() {
    # Xvfb picks a free display itself and writes its number once it accepts connections.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    local display
    display=$(head -n1 "$work/display" 2>/dev/null)
    [ -n "$display" ] || fail "Xvfb did not start"
    export DISPLAY=":$display"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

    # A runtime folder of its own: the single-instance lock must not meet other tests' windows.
    mkdir -m 700 "$work/run"
    export QT_QPA_PLATFORM=xcb PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/run"
    "$sorvo" --lang ja --drive "$work/player" --settings "$work/Velmor.INI" >"$work/sorvo.log" 2>&1 &
    sorvo_pid=$!
}

# Waits for a visible window whose title matches; prints its id.
window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1
}

key() { xdotool key --clearmodifiers --window "$1" "$2"; sleep 0.3; }

# A news server that takes every connection and never answers; its port in "$work/port", and the
# settings given one ticked site named NAME on it. Call after e2e_setup.
e2e_silent_news_site() {
    command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
    python3 - "$work/port" <<'PY' &
import os, socket, sys
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
held = []
while True:
    held.append(server.accept()[0])
PY
    server_pid=$!
    trap 'kill "$server_pid" 2>/dev/null; cleanup' EXIT
    for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
    [ -s "$work/port" ] || fail "the test server did not start"
    printf '[RSSURLData]\r\nCount=0\r\nNo.0=%s;http://127.0.0.1:%s/x.rdf;Not Updated;1;\r\n' "$1" "$(cat "$work/port")" \
        >>"$work/Velmor.INI"
}

# From the main window MAIN (focused, player recognised): the song tab, every song checked, the
# extraction started into FOLDER from its settings window.
e2e_extract_all_songs() {
    local main=$1 folder=$2 settings
    # The keyboard starts on the tab bar: a Space there presses the current tab's button, not "取り外し"
    # (which would eject the player, and the copy would find none).
    key "$main" space
    key "$main" F2
    # The song list is loaded inside the progress window; wait until it has gone.
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '音楽ファイルの一覧取得' >/dev/null 2>&1 || break
        sleep 0.1
    done
    key "$main" ctrl+a
    key "$main" F9
    settings=$(window '曲データの取り出し') || true
    [ -n "$settings" ] || fail "the extraction settings window did not appear"
    key "$settings" ctrl+a
    xdotool type --delay 5 --window "$settings" "$folder"
    sleep 0.3
    key "$settings" Return
}
