# Shared by the scripts that run Windows programs under Wine; source it.

# No offer to install Wine's .NET and HTML engines; nothing here uses them.
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="

# 64-bit Wine's loader and server, or empty where Wine is not installed.
wine=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        wine=$candidate
        break
    fi
done
wineserver=""
for candidate in "$(dirname "${wine:-/none}")/wineserver" /usr/lib/wine/wineserver "$(command -v wineserver || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        wineserver=$candidate
        break
    fi
done

# Makes $WINEPREFIX when it does not exist yet; fails when Wine cannot.
make_wine_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    echo "== Creating the Wine prefix $WINEPREFIX"
    (unset DISPLAY && timeout 300 "$wine" wineboot --init >/dev/null 2>&1 && timeout 120 "$wineserver" -w)
}

# One server for every program that follows, instead of a start and stop for
# each. It and Wine's own services start here, with their output away from
# the programs', which they would otherwise hold open (CTest waits for it to
# close). Already running for this prefix is as good.
start_wine() {
    "$wineserver" -p >/dev/null 2>&1 </dev/null || true
    (unset DISPLAY && timeout 120 "$wine" cmd /c exit >/dev/null 2>&1 </dev/null) || true
}

stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    timeout 30 "$wineserver" -w 2>/dev/null || true
}
