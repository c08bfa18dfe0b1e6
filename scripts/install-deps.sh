#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg62-turbo-dev
  qt6-base-dev qt6-translations-l10n
  fonts-noto-cjk
  xvfb xauth x11-apps imagemagick
  libxcb-damage0-dev
  locales
  valgrind
  clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Locale tests run the suite under a decimal-comma locale and a Chinese one.
for wanted in de_DE.UTF-8 zh_CN.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${wanted%%.*}.utf8$"; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" sed -i "s/^# *\(${wanted} UTF-8\)/\1/" /etc/locale.gen
    "${sudo[@]}" locale-gen >/dev/null
  fi
done
