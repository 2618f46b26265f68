# shellcheck shell=bash
# Sourced by the Windows scripts: a fresh Wine configuration of their own with the Chinese faces
# mapped to Debian's fonts, a home folder of their own and a virtual display for its windows, all
# removed on exit with the Wine server. Needs wine64, xvfb and the CJK fonts installed, and
# scripts/lib.sh sourced.
#   start_wine_display [DPI]  sets WINEPREFIX, HOME, DISPLAY and $wine, and the exit trap; the
#                        display is 1280 × 800 at 96 DPI, or 1920 × 1080 at another DPI (150 %
#                        on a laptop's screen: 144)
#   prepare_wine_prefix  only makes the Wine configuration WINEPREFIX (scripts/windows-run)

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

start_wine_display() {
    local dpi=${1:-96} screen=1280x800x24
    [ "$dpi" -eq 96 ] || screen=1920x1080x24
    wine_folder=$(mktemp -d "${TMPDIR:-/tmp}/brelquin-wine.XXXXXX")
    # Wine links the Windows user's folders to the home folder's and its menu builder copies
    # Start-menu entries into the desktop's menus there: neither reaches the user's own home.
    mkdir "$wine_folder/home"
    export HOME=$wine_folder/home XDG_CONFIG_HOME=$wine_folder/home/.config
    export XDG_DATA_HOME=$wine_folder/home/.local/share XDG_CACHE_HOME=$wine_folder/home/.cache
    # The .NET and HTML engines are not wanted, nor the menu builder.
    export WINEPREFIX=$wine_folder/prefix WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    xvfb_pid=
    trap stop_wine_display EXIT

    # Xvfb picks a free display itself and writes its number once it takes connections: a lock
    # file in /tmp is no sign of a free number where /tmp is private but the socket is not.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$wine_folder/display" \
        >/dev/null 2>"$wine_folder/xvfb.log" &
    xvfb_pid=$!
    local waited
    for waited in $(seq 100); do
        [ -s "$wine_folder/display" ] && break
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$waited" -eq 100 ]; then
            echo "Xvfb did not start:" >&2
            cat "$wine_folder/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$wine_folder/display")
    export DISPLAY

    prepare_wine_prefix
    # Without a window manager, Wine draws the frames itself and closes windows at once instead
    # of waiting for a manager to confirm.
    wine_reg 'HKCU\Software\Wine\X11 Driver' /v Managed /d N
    # A crash ends its program with its exit code, as Windows ends one that turned its crash box
    # off: without this, Wine's debugger shows a box of its own and waits for a user.
    wine_reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
    # The display settings' DPI, which every program started afterwards takes.
    [ "$dpi" -eq 96 ] || wine_reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi"
}

# prepare_wine_prefix: makes the Wine configuration $WINEPREFIX, with the Chinese faces.
prepare_wine_prefix() {
    quietly "Preparing a Wine configuration in $WINEPREFIX" "$wine" wineboot --init
    # The Chinese faces that the window asks for, by their Chinese and Latin names. Imported from
    # a UTF-16 file: names given on the command line lose the characters outside the code page.
    local faces="$WINEPREFIX/fonts.reg"
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
        local face
        for face in 宋体 SimSun 新宋体 NSimSun; do printf '"%s"="Noto Serif CJK SC"\r\n' "$face"; done
        for face in 黑体 SimHei; do printf '"%s"="Noto Sans CJK SC"\r\n' "$face"; done
        for face in 楷体_GB2312 KaiTi_GB2312 楷体 KaiTi; do printf '"%s"="AR PL UKai CN"\r\n' "$face"; done
    } | iconv -f UTF-8 -t UTF-16 >"$faces"
    "$wine" regedit /S "$faces" >/dev/null 2>&1
}

wine_reg() {
    "$wine" reg add "$@" /f >/dev/null 2>&1
}

stop_wine_display() {
    "$wineserver" -k 2>/dev/null || true
    if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$wine_folder"
}
