# Starts and stops the headless Wine session the Windows tests run in: a private Xvfb display,
# a persistent wineserver and an initialised prefix with Chinese font links. Sourced.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

velkor_xvfb_pid=""

wine_session_start() {
    wine_private_display
    wine_prefix_ready
    wine_frame_font
    # Wine's background services inherit the output of the program that starts them: start
    # them here, detached, so that test runs are not held open by them.
    # Exit code 2: a server of this prefix runs already, which is what is wanted.
    wineserver -p >/dev/null 2>&1 </dev/null || true
    wineboot >/dev/null 2>&1 </dev/null
    wine_standins_register
}

# The prefix is made once and kept (build/wineprefix); a new one is made whole before it is
# marked ready, so that an interrupted preparation is made again. The argument names the
# function that prepares it (the 32-bit session's own).
wine_prefix_ready() {
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/.velkor-ready" ]; then
        "${1:-wine_prepare_prefix}"
        touch "$WINEPREFIX/.velkor-ready"
    fi
}

# Makes the prefix ready on a display of its own and ends again: scripts/test does this while
# the builds run.
wine_session_prepare() {
    wine_private_display
    wine_prefix_ready
    wine_session_stop
}

# A display of the session's own, on a number Xvfb finds free: programs of other Wine prefixes
# left on a shared display slow down or disturb the tests. VELKOR_DISPLAY names one to use instead.
wine_private_display() {
    if [ -n "${VELKOR_DISPLAY:-}" ]; then
        export DISPLAY=$VELKOR_DISPLAY
        return
    fi
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    velkor_xvfb_pid=$!
    # Xvfb writes the number once the display accepts clients; a loaded machine takes a while.
    for _ in $(seq 300); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

# A new prefix is made by one updating wineboot with no server running beforehand, and left
# to shut down: an initialising wineboot beside the server's own first start leaves two service
# control managers in the prefix, which then disagree about which services exist.
wine_prepare_prefix() {
    wineboot -u >/dev/null 2>&1 </dev/null
    wine_link_chinese_fonts
    wine_unmanaged_windows
    wine_service_start_time
    wineserver -w
}

# Wine gives a starting service 10 seconds to report, Windows 30: the Windows time, so that a
# loaded machine does not fail a service's start.
wine_service_start_time() {
    wine reg add 'HKLM\System\CurrentControlSet\Control' /v ServicesPipeTimeout /t REG_DWORD /d 30000 /f >/dev/null 2>&1 </dev/null
}

# Without a window manager, Wine waits two seconds for one whenever a managed window is hidden;
# unmanaged windows hide at once, and Wine draws their frames and captions itself.
wine_unmanaged_windows() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
}

# Wine draws the buttons of its window frames (close, minimise, maximise, the scroll arrows of
# some controls) as letters of the Marlett symbol font. This Wine does not load the fonts of its
# own data folder (fonts-wine), so without a copy in the prefix's Fonts folder another font
# stands in and the close button shows an "r". Checked at every start: prefixes made before
# have no copy either.
wine_frame_font() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    local marlett=/usr/share/wine/fonts/marlett.ttf
    if [ ! -f "$marlett" ]; then
        echo "wine-session: $marlett is missing (package fonts-wine): frames show letters" >&2
        return 0
    fi
    mkdir -p "$fonts"
    [ -f "$fonts/marlett.ttf" ] || cp "$marlett" "$fonts/marlett.ttf"
}

# Standard controls find Chinese glyphs in WenQuanYi Micro Hei through these font links.
wine_link_chinese_fonts() {
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
    local link='wqy-microhei.ttc,WenQuanYi Micro Hei'
    local face
    for face in "Tahoma" "Liberation Sans" "SimSun" "宋体" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
        wine reg add "$key" /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1 </dev/null
    done
}

wine_session_stop() {
    wineserver -k >/dev/null 2>&1 || true
    if [ -n "$velkor_xvfb_pid" ]; then
        kill "$velkor_xvfb_pid" 2>/dev/null || true
        wait "$velkor_xvfb_pid" 2>/dev/null || true
    fi
}

# The stand-ins of the servers the test machine lacks, registered in this session's prefix when
# the 64-bit build has made them (scripts/standins).
wine_standins_register() {
    if [ -f "$velkor_root/build/win64/standins/AdoStandin.dll" ]; then
        "$velkor_root/scripts/standins" register win64
    fi
}
