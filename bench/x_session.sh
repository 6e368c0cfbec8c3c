# Sourced by the timing scripts that drive the program under an X server of their own: with
# $ordner set to the scripts' work folder, it ends the program ($ppid_, once started) and the X
# server and removes the folder at exit, starts Xvfb on a display no other server uses (DISPLAY
# exported) and gives fenster (a visible window's id by its title, waited for up to 60 s).
xpid=""
ppid_=""
# The program and the X server ended, the folder removed; nothing of it may end the script early
# (set -e), or the X server and the folder would stay.
aufraeumen() {
    if [ -n "$ppid_" ]; then
        kill "$ppid_" 2>/dev/null || true
        wait "$ppid_" 2>/dev/null || true
    fi
    if [ -n "$xpid" ]; then
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
    fi
    rm -rf "$ordner"
}
trap aufraeumen EXIT INT TERM

# A display no other X server uses.
anzeige=90
while [ -e "/tmp/.X11-unix/X$anzeige" ] || [ -e "/tmp/.X$anzeige-lock" ]; do
    anzeige=$((anzeige + 1))
done
Xvfb ":$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$anzeige"
sleep 1

# Waits up to 60 s for a visible window whose title holds the text; prints its id.
fenster() {
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window \"$1\"" >&2
    return 1
}
