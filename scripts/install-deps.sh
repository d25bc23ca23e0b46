#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quick when everything is present: only missing packages trigger apt.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format python3 clang llvm man-db
  qt6-base-dev libpng-dev libfreetype-dev libminizip-dev zlib1g-dev
  libsdl2-dev libvorbis-dev librtmidi-dev jackd2 libasound2-dev
  libcpp-httplib-dev libsqlite3-dev libpugixml-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation2 fonts-dseg fonts-noto-core wngerman
  xvfb xauth imagemagick xdotool
  openbox wmctrl x11-utils
  chromium
  # tests/musicxml/scores/ were exported by musescore3 (apt: musescore3 musescore3-common);
  # it is not needed to build or test, so it is not installed here.
  # tools/render_samples.sh (its samples are committed: the build does not render)
  fluidsynth fluid-soundfont-gm sox vorbis-tools
  librsvg2-bin hicolor-icon-theme dpkg-dev desktop-file-utils appstream lintian adduser
  # answering through a microphone: pitch and onset detection; the detector's test
  # fixtures and benchmark render notes with fluidsynth and speech with espeak-ng
  libaubio-dev espeak-ng
  # the server: PostgreSQL client library, the test clusters' binaries, password hashing
  libpq-dev postgresql libsodium-dev
)

# One dpkg-query for all packages keeps an unchanged build quick.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  grep -qx "$package install ok installed" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}"
  sudo_cmd=""
  [[ $(id -u) -eq 0 ]] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
