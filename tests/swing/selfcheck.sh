#!/usr/bin/env bash
# Checks that MetalReference samples each element where it says it does.
# With the probe theme, whose colours all differ, every element must come
# out as one of the six theme colours, white or black, and no sampling point
# may be uneven. The same theme with its six colours rotated among the keys
# must give each element the same key: a point on a neighbour would not
# follow its key. No element here is black, the colour Metal draws text in,
# so a black one is a point on text.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys=(PRIMARY1 PRIMARY2 PRIMARY3 SECONDARY1 SECONDARY2 SECONDARY3)
cp "$here/probe_theme.txt" "$work/probe.txt"
cp "$here/probe_theme.txt" "$work/rotated.txt"
for i in "${!keys[@]}"; do
    from=${keys[$i]}
    to=${keys[$(((i + 1) % 6))]}
    value=$(grep "^${from}_COLOR=" "$here/probe_theme.txt" | tail -n 1 | cut -d= -f2)
    sed -i "s/^${to}_COLOR=.*/${to}_COLOR=${value}/" "$work/rotated.txt"
done

# Each element line as "NAME KEY", KEY the theme key whose colour it has.
keyed() {
    awk -v theme="$1" '
        BEGIN {
            while ((getline line < theme) > 0)
                if (line ~ /^(PRIMARY|SECONDARY)[123]_COLOR=#/) {
                    split(line, kv, "=#")
                    sub(/_COLOR$/, "", kv[1])
                    key[toupper(kv[2])] = kv[1]
                }
            key["FFFFFF"] = "white"; key["000000"] = "black"
        }
        $1 == "element" { print $2, ($3 in key) ? key[$3] : "none:" $3 }'
}

for theme in probe rotated; do
    "$here/run.sh" report "$work/$theme.txt" >"$work/$theme.report" 2>"$work/$theme.err"
    if grep -E '^(unmatched|uneven) ' "$work/$theme.err" >&2; then
        echo "selfcheck: sampling points are wrong with the $theme theme" >&2
        exit 1
    fi
    keyed "$work/$theme.txt" <"$work/$theme.report" >"$work/$theme.keys"
    if grep ' black$' "$work/$theme.keys" >&2; then
        echo "selfcheck: an element is sampled on text with the $theme theme" >&2
        exit 1
    fi
done
if ! diff "$work/probe.keys" "$work/rotated.keys" >&2; then
    echo "selfcheck: elements do not follow their keys when the colours move" >&2
    exit 1
fi
echo "selfcheck: $(wc -l <"$work/probe.keys") elements, each on its key"
