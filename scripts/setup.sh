#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that this machine lacks. Quiet and quick when
# everything is there already; uses sudo when not run as root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

wanted=$(grep -v -E '^\s*(#|$)' "$top/packages.txt")
missing=()
for pkg in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all $(echo "$wanted" | wc -w) packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
