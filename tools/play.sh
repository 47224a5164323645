#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game (pass --editor for the level editor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
cd "$root/game"
exec "$root/build/kestrune" "$@"
