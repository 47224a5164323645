#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless
# (one Xvfb display, software OpenGL, OpenAL's null backend).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
export SDL_VIDEODRIVER=x11
export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1
# Many game and GL tests run at once: keep each software rasteriser to a few threads.
export LP_NUM_THREADS=4
cd "$root/build"
xvfb-run -a -s "-screen 0 1600x900x24" ctest --output-on-failure -j "$(nproc)" --timeout 900

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (clang), in the same
# build as the fuzz targets, then a bounded fuzz run.
"$root/tools/build.sh" "$root/build-asan" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKESTRUNE_SANITIZE=ON -DKESTRUNE_FUZZ=ON -DKESTRUNE_BENCH=OFF
cd "$root/build-asan"
# Mesa's driver and SDL's D-Bus connection leak at exit, so the whole suite runs without leak
# checks, and the headless object-model, event and physics tests run again with them (without a
# display: the suites that draw or run the game are left out of that pass).
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x900x24" \
  ctest --output-on-failure -j "$(nproc)" --timeout 900
on_screen='^(ScreenEventRun|VisualEvents|TextBoxEventRun|MenuFlow|LevelEventsRun)\.'
env -u DISPLAY ctest --output-on-failure -j "$(nproc)" --timeout 900 -L '^(world|events|physics)$' -E "$on_screen"
"$root/tools/fuzz.sh" "$root/build-asan" 60
