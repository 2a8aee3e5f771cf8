# shellcheck shell=bash
# Starts and stops the headless session the 32-bit Windows programs run in: the private 32-bit
# Wine of scripts/setup-wine32 under qemu, with a prefix of its own (WINEARCH=win32) served by the
# system's wineserver, a private Xvfb display and the same prefix settings as the 64-bit session.
# Sourced; a shell that sources it runs Wine with the 32-bit prefix and HOME.
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"

wine32_environment() {
    export WINEPREFIX=${VELKOR_WINEPREFIX32:-$velkor_root/build/wineprefix32}
    export HOME=${VELKOR_WINEHOME32:-$velkor_root/build/winehome32}
    export WINEARCH=win32
    mkdir -p "$HOME"
    velkor_wine32=$velkor_root/.deps/wine32/bin/wine32
    velkor_qemu32=$velkor_root/.deps/wine32/qemu/qemu-i386
}
wine32_environment

# Runs a Wine program with the 32-bit Wine, with the locale of the test runs (code page 936; see
# wine32-run) from the prefix's first start on: when a prefix's code page changes, Wine rewrites
# the font links of Tahoma and Microsoft Sans Serif and the Chinese links set below are lost.
wine32() {
    LC_ALL=zh_CN.UTF-8 "$velkor_wine32" "$@"
}

wine32_session_start() {
    wine32_present || return 1
    wine_private_display
    wine_prefix_ready wine32_prepare_prefix
    wine_frame_font
    # As in the 64-bit session: the server and the prefix's background services start here,
    # detached, so that they do not hold the output of the first test open.
    wineserver -p >/dev/null 2>&1 </dev/null || true
    wine32 wineboot >/dev/null 2>&1 </dev/null
    if [ -f "$velkor_root/build/win32/standins/AdoStandin.dll" ]; then
        "$velkor_root/scripts/standins" register win32
    fi
}

wine32_present() {
    if [ ! -x "$velkor_wine32" ]; then
        echo "wine32-session: no private 32-bit Wine; run scripts/setup-wine32 first" >&2
        return 1
    fi
}

# As wine_session_prepare, for the 32-bit prefix.
wine32_session_prepare() {
    wine32_present || return 1
    wine_private_display
    wine_prefix_ready wine32_prepare_prefix
    wine32_session_stop
}

# The 64-bit session's prefix settings, with its `wine` calls sent to the 32-bit Wine: the two
# prefixes stay alike. The subshell keeps that `wine` from leaking into the caller.
wine32_prepare_prefix() {
    wine32 wineboot -u >/dev/null 2>&1 </dev/null
    (
        wine() { wine32 "$@"; }
        wine_link_chinese_fonts
        wine_unmanaged_windows
        wine_service_start_time
    )
    wineserver -w
}

wine32_session_stop() {
    wineserver -k >/dev/null 2>&1 || true
    # The server's end does not take every emulated process with it (one still starting, for
    # one): end the prefix's own.
    local pids
    mapfile -t pids < <(wine32_emulated_pids)
    if [ ${#pids[@]} -gt 0 ]; then
        kill -KILL "${pids[@]}" 2>/dev/null || true
        local _
        for _ in $(seq 50); do
            [ -n "$(wine32_emulated_pids)" ] || break
            sleep 0.1
        done
    fi
    if [ -n "$velkor_xvfb_pid" ]; then
        kill "$velkor_xvfb_pid" 2>/dev/null || true
        wait "$velkor_xvfb_pid" 2>/dev/null || true
        velkor_xvfb_pid=""
    fi
}

# The processes the private emulator runs for this prefix, found by their executable and their
# WINEPREFIX: other prefixes' programs on the machine are left alone.
wine32_emulated_pids() {
    local qemu proc pid
    qemu=$(readlink -f "$velkor_qemu32")
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        [ "$(readlink "$proc/exe" 2>/dev/null)" = "$qemu" ] || continue
        tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        echo "$pid"
    done
}
