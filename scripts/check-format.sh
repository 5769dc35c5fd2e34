#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says. The tree is formatted
# with clang-format 14 (Debian 12's); other major versions break lines differently, so another
# one is refused. CLANG_FORMAT names a different binary; FIX=1 formats in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-$(command -v clang-format-14 || echo clang-format)}"
version="$("$clang_format" --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')"
if [ "$version" != "14" ]; then
  echo "check-format: $clang_format is version ${version:-unknown}; the tree is formatted with 14" >&2
  exit 1
fi
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard \
    '*.h' '*.hpp' '*.inl' '*.cpp' '*.cc')
else
  mapfile -t files < <(find engine platform foundation level content frontend services app tests fuzz \
    bench -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' -o -name '*.cc' \))
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files found" >&2
  exit 1
fi
if [ "${FIX:-0}" = 1 ]; then
  "$clang_format" -i "${files[@]}"
  exit 0
fi
if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above are not formatted; run FIX=1 scripts/check-format.sh" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
