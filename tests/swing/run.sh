#!/usr/bin/env bash
# Runs MetalReference (what Swing's Metal look paints for a theme) with
# Java 17, passing the arguments through:
#   tests/swing/run.sh report THEME.txt | png THEME.txt OUT.png | font NAME STYLE SIZE
# The class is compiled once per version of the source and kept under
# $TMPDIR: the source launcher compiles on every run, several seconds each,
# while a compiled run starts in about one.
set -euo pipefail

jdk=/usr/lib/jvm/java-17-openjdk-amd64/bin
for tool in java javac; do
    if [[ ! -x $jdk/$tool ]]; then
        echo "Java 17 is missing: $jdk/$tool (install default-jdk-headless)" >&2
        exit 1
    fi
done

source_file=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/MetalReference.java
key=$(sha256sum "$source_file" | cut -c1-16)
cache_root=${TMPDIR:-/tmp}/tintwright-metal-reference-$(id -u)
classes=$cache_root/$key
# Font2D is read to tell which physical family a logical font draws with.
exports=(--add-exports java.desktop/sun.font=ALL-UNNAMED)

if [[ ! -f $classes/MetalReference.class ]]; then
    mkdir -p "$cache_root"
    staging=$(mktemp -d "$cache_root/compiling.XXXXXX")
    # javac warns about the internal font API on every build; show its
    # output only when it fails.
    if ! "$jdk/javac" "${exports[@]}" -d "$staging" "$source_file" >"$staging/javac.log" 2>&1; then
        cat "$staging/javac.log" >&2
        rm -rf "$staging"
        exit 1
    fi
    rm "$staging/javac.log"
    # Runs started together each compile; the first to finish keeps its
    # classes.
    mv -T "$staging" "$classes" 2>/dev/null || rm -rf "$staging"
fi

exec "$jdk/java" "${exports[@]}" -Djava.awt.headless=true -cp "$classes" MetalReference "$@"
