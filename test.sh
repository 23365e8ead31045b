#!/usr/bin/env bash
# Sets up what is missing, then runs every stage and ends with one verdict line:
#   default  the whole test suite headless, optimised
#   asan     the same under AddressSanitizer + UndefinedBehaviorSanitizer
#   nox11    a build without the X11 parts and the tests that need no X server
#   fuzz     each fuzz target for a bounded time
#   package  the program alone (release preset) and its Debian package, checked
#   windows  the Windows program and its zip (scripts/windows.sh, which builds
#            Qt for Windows once into a cache), checked, and the suite built
#            for Windows run under wine
# Honours CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL (default: all cores).
set -uo pipefail
cd "$(dirname "$0")" || exit 1
scripts/setup.sh test || exit 1
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

passed=()
failed=()

# timed <name> <command...>: runs the command and prints its time as it ends.
elapsed() { local s=$((SECONDS - $1)); printf '%d min %02d s' $((s / 60)) $((s % 60)); }
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "--- $name took $(elapsed "$start")"
}

build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1"
}

# A preset's tests, recorded as "<preset> <passed>/<total>", with
# " (<n> skipped)" where some did not run (scripts/stage_counts.sh).
ctest_stage() {
  local preset=$1 log counts
  echo "=== $preset ==="
  if ! build "$preset"; then
    failed+=("$preset (build)")
    return
  fi
  log=build/$preset/test.log
  ctest --preset "$preset" | tee "$log"
  local status=${PIPESTATUS[0]}
  if ! counts=$(scripts/stage_counts.sh "$log"); then
    failed+=("$preset (no tests ran)")
    return
  fi
  if [ "$status" -eq 0 ]; then
    passed+=("$preset $counts")
  else
    failed+=("$preset $counts")
  fi
}

# The program alone, configured with the benchmark and fuzz options on to show
# they do not matter then; its package made and checked, the unpacked
# program shown in the tests' default face. The checks' own helpers (the
# window closer and the fonts' setup) come from a build tree of the stage's
# own, by target name: a stage that failed before leaves this one as it is.
package_stage() {
  echo "=== package ==="
  local checks=build/package-checks
  rm -f build/release/combiperm_*.deb
  if cmake --preset release -DCOMBIPERM_BENCH=ON -DCOMBIPERM_FUZZ=ON >/dev/null \
      && cmake --build --preset release \
      && tests/package/check_program_only.sh build/release \
      && cpack --preset release \
      && cmake --preset default -B "$checks" -DCOMBIPERM_BENCH=OFF >/dev/null \
      && cmake --build "$checks" --target app_close_window \
      && ctest --test-dir "$checks" -R '^fonts\.cache$' --output-on-failure \
      && FONTCONFIG_FILE=$PWD/$checks/tests/fonts/dejavu.conf \
          tests/package/check_deb.sh build/release/combiperm_*.deb \
          "$checks"/tests/app/app_close_window build/release/package_window.png; then
    passed+=("package ok")
  else
    failed+=("package")
  fi
}

# The zip's checks, then the Windows build's tests under wine.
windows_stage() {
  echo "=== windows (the program and its zip) ==="
  local zip version holder
  local out=build/windows.log
  mkdir -p build
  # Shown as it comes and kept for the zip's path, its last line.
  if ! scripts/windows.sh | tee "$out"; then
    failed+=("windows (build)")
    return
  fi
  zip=$(tail -n 1 "$out")
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
  holder=$(sed -n 's/^Copyright (c) [0-9, -]* //p' LICENSE)
  if ! tests/package/check_windows_exe.sh build/windows/CombiPerm.exe "$version" "$holder" \
      || ! tests/package/check_windows_zip.sh "$zip"; then
    failed+=("windows (zip)")
    return
  fi
  ctest_stage windows
}

for preset in default asan nox11 fuzz; do
  timed "$preset" ctest_stage "$preset"
done
timed package package_stage
timed windows windows_stage
echo "--- set-up and all stages took $(elapsed 0)"

join() { local out; printf -v out '%s, ' "$@"; echo "${out%, }"; }
if [ ${#failed[@]} -eq 0 ]; then
  echo "all passed: $(join "${passed[@]}")"
else
  echo "FAILED: $(join "${failed[@]}")${passed:+; passed: $(join "${passed[@]}")}"
  exit 1
fi
