#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that this machine lacks, then the npm packages of
# the tools that need them. Quiet and quick when everything is there already; uses sudo when not
# run as root.
#
# A packages.txt line may end in "if-no-command=NAME": the package is wanted only while no NAME
# command is on the PATH. That keeps a tool installed some other way (Node.js from another
# repository or a version manager) from being replaced or shadowed by Debian's package.
#
# `scripts/setup.sh web` installs only what the browser build adds (the lines that end in
# "for=web": Emscripten, Chromium, the tools that unpack Debian's sources) and makes sure apt
# can fetch source packages (a deb-src entry beside each deb one).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-game}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

install_debian_packages() {
  local wanted=() missing=() pkg guard
  while read -r pkg guard; do
    case "$pkg" in ''|'#'*) continue ;; esac
    if [[ "$guard" == if-no-command=* ]] && command -v "${guard#if-no-command=}" >/dev/null 2>&1; then
      continue
    fi
    if [ "$mode" = web ] && [ "$guard" != for=web ]; then continue; fi
    if [ "$mode" != web ] && [ "$guard" = for=web ]; then continue; fi
    wanted+=("$pkg")
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$top/packages.txt"

  if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all ${#wanted[@]} packages present"
    return
  fi
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# npm ci runs again only when the lockfile differs from the one last installed.
install_npm_tools() {
  command -v npm >/dev/null 2>&1 || return 0
  local dir
  for dir in "$top"/tools/*/; do
    [ -f "$dir/package-lock.json" ] || continue
    if [ -d "$dir/node_modules" ] && cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"; then
      continue
    fi
    echo "setup: installing the npm packages of tools/$(basename "$dir")"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"
  done
}

# apt-get source needs deb-src entries; Debian's images ship deb ones only. Each deb entry of the
# one-line and the deb822 formats gets its deb-src twin in a file of our own.
add_source_entries() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then return; fi
  local out=/etc/apt/sources.list.d/prickly-roam-deb-src
  echo "setup: adding deb-src entries for apt-get source ($out.*)"
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/Types:[^\n]*deb-src/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' /etc/apt/sources.list.d/*.sources |
      $sudo tee "$out.sources" >/dev/null
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $sudo tee "$out.list" >/dev/null
  fi
  $sudo apt-get update -qq
}

install_debian_packages
if [ "$mode" = web ]; then
  add_source_entries
fi
install_npm_tools
