#!/usr/bin/env bash
# Installs the Debian packages that building the program needs, when
# missing; with --tests, also what the tests, the fuzz targets (clang and its
# runtime libraries, which hold libFuzzer), the benchmarks and the Debian
# package need (locales for localedef, which makes the Latin-1 locale an
# end-to-end test runs in; ncurses-term for the st and rxvt entries the
# key tests run under; lintian, which checks the package; strace, which
# kills the editor at a chosen call in an end-to-end test).
#
#   tools/install-dependencies.sh [--tests]
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libcups2-dev nlohmann-json3-dev)
test_packages=(clang libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux ncurses-base ncurses-term
  locales procps cups-daemon cups-client groff-base man-db dpkg-dev file lintian strace)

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
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "install-dependencies.sh: these packages are missing: ${missing[*]}" >&2
      echo "Installing them needs root, and there is no sudo: run this script as root, or install them so:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo_prefix=(sudo)
  fi
  "${sudo_prefix[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
