#!/bin/bash
# Installs the Debian packages that building, running and testing need,
# only those that are missing. Run as root.
set -euo pipefail

packages=(
    cmake g++ make
    qtbase5-dev libqt5serialport5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
    xvfb xauth x11-utils libxml2-utils
    fonts-wqy-microhei fonts-liberation
    dpkg-dev debhelper file lintian desktop-file-utils appstream
    piuparts debootstrap
    clang-format clang-tidy
    libxcb1-dev pkg-config
    libsystemd-dev libudev-dev libsodium-dev minisign systemd systemd-journal-remote logrotate
    libqpid-proton-cpp12-dev rabbitmq-server
    umockdev libumockdev-dev
    prometheus prometheus-node-exporter curl nginx openssl python3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
