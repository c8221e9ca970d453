#!/usr/bin/env bash
# The fences between the layers that the include folders alone do not close.
#
#   check-layers.sh includes SOURCE_DIR
#     No #include walks up a folder ("../"): the compiler resolves such a path from the
#     including file's own folder, around the folders its library is given.
#   check-layers.sh symbols MANIFEST
#     No library needs a symbol that only a library it does not link defines: a lower layer
#     that declares a higher layer's function builds, and the program's link resolves it.
#     MANIFEST (written by the build) has one line per library: its name, its archive and
#     the libraries it links, tab-separated, the last ';'-separated. What none of our
#     libraries defines is the platform's, Qt's or the C++ runtime's, and is not checked.
#   check-layers.sh statements SOURCE_DIR
#     No statement text above the store: the layers above store/ ask it by name for the rows
#     they need, so that a table's columns, statements and indexes are all read in one folder.
#     A string literal that holds a statement's keyword (SELECT, INSERT INTO, UPDATE ... SET,
#     DELETE FROM, WHERE, ORDER BY, GROUP BY) in a source file of those layers is a fault.
#     Fuzz targets, which drive the program from outside like the tests, are not checked.
#
# Each fault is printed, and the check fails when there is one.
set -euo pipefail
# One byte order for sort, comm and join.
export LC_ALL=C

check_includes() {
    local source_dir=$1
    local found
    found=$(cd "$source_dir" &&
        grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*\.\./' \
            --exclude-dir='.git' --exclude-dir='build*' . || true)
    if [ -n "$found" ]; then
        echo "Includes that walk up a folder (name the folder from the project root):"
        echo "$found"
        return 1
    fi
}

# The layers above the store.
LAYERS_ABOVE_STORE=(oplgen diagram sysdiagrams oplparse views mainwindow)

check_statements() {
    local source_dir=$1
    local found folder
    found=$(cd "$source_dir" &&
        for folder in "${LAYERS_ABOVE_STORE[@]}"; do
            grep -rnE --include='*.cpp' --include='*.h' --exclude-dir='fuzz' \
                '"[^"]*\b(SELECT|INSERT INTO|UPDATE [A-Za-z_]+ SET|DELETE FROM|WHERE|ORDER BY|GROUP BY)\b' \
                "$folder" || true
        done)
    # A keyword inside a comment is no statement.
    found=$(printf '%s\n' "$found" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' | sed '/^$/d' || true)
    if [ -n "$found" ]; then
        echo "Statement text above the store (ask the store for the rows by name instead):"
        echo "$found"
        return 1
    fi
}

# Symbols an archive defines (external ones), or needs, one mangled name a line.
defined_symbols() {
    nm -P -g --defined-only "$1" | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u
}
needed_symbols() {
    # Weak references ('w', 'v') may stay unresolved: only strong ones are needed.
    nm -P --undefined-only "$1" | awk 'NF >= 2 && $2 == "U" { print $1 }' | sort -u
}

check_symbols() {
    local manifest=$1
    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN

    declare -A archive links
    local names=() name file linked
    while IFS=$'\t' read -r name file linked; do
        [ -n "$name" ] || continue
        names+=("$name")
        archive[$name]=$file
        links[$name]=$linked
        if [ ! -f "$file" ]; then
            echo "No archive for $name at $file: build every target before this check."
            return 1
        fi
        defined_symbols "$file" > "$work/$name.defined"
        needed_symbols "$file" > "$work/$name.needed"
    done < "$manifest"

    # Every library's symbols, marked with the library, to name the one a fault reaches.
    for name in "${names[@]}"; do
        sed "s/\$/\t$name/" "$work/$name.defined"
    done | sort -t $'\t' -k1,1 > "$work/all.defined"

    local faults=0
    for name in "${names[@]}"; do
        # The library itself and all it links, directly or through another.
        declare -A reach=([$name]=1)
        local queue=("$name")
        while [ ${#queue[@]} -gt 0 ]; do
            local current=${queue[0]}
            queue=("${queue[@]:1}")
            local dep
            IFS=';' read -r -a deps <<< "${links[$current]}"
            for dep in "${deps[@]}"; do
                if [ -n "${archive[$dep]+set}" ] && [ -z "${reach[$dep]+set}" ]; then
                    reach[$dep]=1
                    queue+=("$dep")
                fi
            done
        done
        local lib
        for lib in "${!reach[@]}"; do cat "$work/$lib.defined"; done | sort -u > "$work/reach"
        # Needed, not defined within reach, but defined by another of our libraries.
        comm -23 "$work/$name.needed" "$work/reach" |
            join -t $'\t' - "$work/all.defined" > "$work/$name.faults" || true
        if [ -s "$work/$name.faults" ]; then
            faults=1
            echo "$name needs symbols that only a library it does not link defines:"
            local symbol owner
            while IFS=$'\t' read -r symbol owner; do
                echo "  $(echo "$symbol" | c++filt)   (defined in $owner)"
            done < "$work/$name.faults"
        fi
        unset reach
    done
    return $faults
}

case "${1:-}" in
    includes) check_includes "$2" ;;
    symbols) check_symbols "$2" ;;
    statements) check_statements "$2" ;;
    *)
        echo "usage: $0 includes SOURCE_DIR | symbols MANIFEST | statements SOURCE_DIR" >&2
        exit 2
        ;;
esac
