#!/usr/bin/env bash
# Builds the editor if needed and runs it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh"
exec "$root/build/quillmere" "$@"
