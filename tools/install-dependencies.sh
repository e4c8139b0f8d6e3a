#!/usr/bin/env bash
# Installs the Debian packages that building the program needs, when
# missing; with --tests, also what the tests, the fuzz targets (clang and its
# runtime libraries, which hold libFuzzer), the benchmarks and the Debian
# package need (locales for localedef, which makes the Latin-1 locale an
# end-to-end test runs in; ncurses-term for the st and rxvt entries the
# key tests run under).
#
#   tools/install-dependencies.sh [--tests]
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libcups2-dev nlohmann-json3-dev)
test_packages=(clang libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux ncurses-base ncurses-term locales procps
  cups-daemon cups-client groff-base man-db dpkg-dev file)

packages=("${build_packages[@]}")
case ${1:-} in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: tools/install-dependencies.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  sudo_prefix=()
  [[ $(id -u) -eq 0 ]] || sudo_prefix=(sudo)
  "${sudo_prefix[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
