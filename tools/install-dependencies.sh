#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing
# (clang and its runtime libraries, which hold libFuzzer, for tools/fuzz.sh;
# locales for localedef, which makes the Latin-1 locale an end-to-end test runs in).
set -euo pipefail

packages=(cmake ninja-build g++ lld-16 clang libclang-rt-dev pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux ncurses-base locales procps libcups2-dev nlohmann-json3-dev cups-daemon cups-client groff-base man-db)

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
