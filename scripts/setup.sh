#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones), then builds into build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libqscintilla2-qt6-dev
          libgl-dev fonts-dejavu-core python3 tidy libtidy-dev qt6-svg-dev qt6-webengine-dev qt6-pdf-dev)
# The image dialogs measure WebP and SVG pictures through these plugins.
packages+=(qt6-image-formats-plugins libqt6svg6)
# The checks of the desktop files (software-centre description, desktop entry, manual page), and
# dpkg-shlibdeps, which gives the Debian package its dependencies.
packages+=(appstream desktop-file-utils groff-base dpkg-dev)
# Spelling: the Hunspell library and the English and French dictionaries.
packages+=(libhunspell-dev hunspell-en-us hunspell-fr)
# Translations: Qt Linguist's tools and their CMake functions, and Qt's and QScintilla's own French.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqscintilla2-qt6-l10n)
# "--packages-only pkg...": also install these, and stop before configuring and building.
packages_only=0
if [ "${1:-}" = "--packages-only" ]; then
  packages_only=1
  shift
  packages+=("$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing missing packages: ${missing[*]}" >&2
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "$packages_only" -eq 0 ] || exit 0

if [ ! -f "$root/build/build.ninja" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$root/build" --parallel "$(nproc)" >&2
