#!/usr/bin/env bash
# Fails, naming them, when any C++ file the repository tracks does not match .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
    echo "clang-format was not found ($format); scripts/deps.sh installs it." >&2
    exit 1
fi
off=()
while IFS= read -r -d '' file; do
    "$format" --dry-run -Werror "$file" >/dev/null 2>&1 || off+=("$file")
done < <(git ls-files -z '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
if ((${#off[@]})); then
    echo "These files do not match .clang-format (run: clang-format -i FILE):" >&2
    printf '  %s\n' "${off[@]}" >&2
    exit 1
fi
echo "Every C++ file matches .clang-format."
