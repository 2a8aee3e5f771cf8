# Starts and stops the headless Wine session the Windows tests run in: an Xvfb display, a
# persistent wineserver and an initialised prefix with Chinese font links. Sourced.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

velkor_xvfb_pid=""

wine_session_start() {
    if ! xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && [ ! -e "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
        Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        velkor_xvfb_pid=$!
        # A loaded machine takes a while to open the display; Wine needs it from the start.
        for _ in $(seq 100); do
            xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break
            sleep 0.2
        done
    fi
    # Wine's background services inherit the output of the program that starts them: start
    # them here, detached, so that test runs are not held open by them. The server needs the
    # prefix folder to exist.
    mkdir -p "$WINEPREFIX"
    # Exit code 2: a server of this prefix runs already, which is what is wanted.
    wineserver -p >/dev/null 2>&1 </dev/null || true
    if [ ! -f "$WINEPREFIX/.velkor-ready" ]; then
        wineboot -i >/dev/null 2>&1 </dev/null
        wine_link_chinese_fonts
        touch "$WINEPREFIX/.velkor-ready"
    else
        wineboot >/dev/null 2>&1 </dev/null
    fi
    if [ ! -f "$WINEPREFIX/.velkor-unmanaged" ]; then
        wine_unmanaged_windows
        touch "$WINEPREFIX/.velkor-unmanaged"
    fi
}

# Without a window manager, Wine waits two seconds for one whenever a managed window is hidden;
# unmanaged windows hide at once, and Wine draws their frames and captions itself.
wine_unmanaged_windows() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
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
