#!/bin/bash
# Builds the Debian package from the build directory given, checks it as
# Debian's tools do, unpacks it into a temporary root and upgrades a virtual
# box with the programs from there.
#
#   package_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
boxsim_pid=
station_pid=
cleanup() {
    [[ -n "$boxsim_pid" ]] && kill "$boxsim_pid" 2>/dev/null || true
    [[ -n "$station_pid" ]] && kill -9 "$station_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/tovaupdate_*.deb)
ls -l "$deb"
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -f "$deb" Depends

echo "== lintian"
lintian --fail-on error --allow-root "$deb"

echo "== unpacked"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/tovaupdate.desktop" \
    "$root/usr/share/applications/tova-station.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
for size in 48 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/tovaupdate.png" \
        | grep -q "PNG image data, $size x $size"
done
for page in TovaUpdate tovaflash tova-station tova-boxsim tova-report; do
    [[ -s "$root/usr/share/man/man1/$page.1.gz" ]]
done
bash -n "$root/usr/share/bash-completion/completions/tovaflash"
for program in TovaUpdate tovaflash tova-station tova-boxsim tova-report; do
    if file "$root/usr/bin/$program" | grep -q "not stripped"; then
        echo "FAIL: $program is not stripped"
        exit 1
    fi
done
"$(dirname "$0")/no_gui_libraries.sh" "$root/usr/bin/tovaflash" "$root/usr/bin/tova-boxsim"

echo "== the example alert rules"
promtool check rules "$root/usr/share/doc/tovaupdate/examples/tovaupdate-alerts.yml"

echo "== the station as a service"
# the defaults file reads in a shell as it does for systemd
(set -f; . "$root/etc/default/tovaflash-station"
    [[ "$TOVA_PORTS_GLOB" == "/dev/tovabox/*" && "$TOVA_OPTIONS" == "--fast" ]]) ||
    { echo "FAIL: the defaults file does not read in a shell"; exit 1; }
unit="$root/usr/lib/systemd/system/tovaflash-station.service"
# the counts: written in the service's own folder under /run, linked from
# node-exporter's folder while the station runs, a stopped station's file
# there once it has stopped; the package ships no link that may lead nowhere
metrics=$(sed -n 's/^ExecStart=.* --metrics \([^ ]*\) .*/\1/p' "$unit")
runtime=$(sed -n 's/^RuntimeDirectory=//p' "$unit")
exporter=/var/lib/prometheus/node-exporter/tovaflash-station.prom
[[ "$metrics" == "/run/$runtime/"*.prom ]] ||
    { echo "FAIL: the counts $metrics are not in the service's folder /run/$runtime"; exit 1; }
grep -qx "ExecStartPre=+-/bin/ln -sfn $metrics $exporter" "$unit" &&
    grep -qx "ExecStopPost=+-/usr/bin/tovaflash --stopped --metrics $exporter" "$unit" ||
    { echo "FAIL: the service does not link its counts for the exporter, or leaves no stopped file"; exit 1; }
[[ ! -e "$root$exporter" && ! -L "$root$exporter" ]] ||
    { echo "FAIL: the package ships $exporter"; exit 1; }
# the erase notes: under the service's own state folder, which survives a restart
state=$(sed -n 's/^StateDirectory=//p' "$unit")
[[ -n "$state" ]] && grep -q "^ExecStart=.* --notes /var/lib/$state/notes " "$unit" ||
    { echo "FAIL: the service keeps its erase notes outside its StateDirectory"; exit 1; }
for file in "$unit" "$root/etc/default/tovaflash-station" "$root/etc/logrotate.d/tovaupdate" \
    "$root/usr/share/doc/tovaupdate/examples/60-tovaupdate.rules" \
    "$root/usr/share/doc/tovaupdate/examples/bench.slots" \
    "$root/usr/share/doc/tovaupdate/examples/tovaupdate-alerts.yml" \
    "$root/usr/share/doc/tovaupdate/examples/journal-upload-tovaupdate.conf" \
    "$root/usr/share/doc/tovaupdate/examples/journal-upload-service-tovaupdate.conf" \
    "$root/usr/share/doc/tovaupdate/examples/nginx-tova-journal.conf" \
    "$root/usr/share/doc/tovaupdate/examples/tova-journal-remote@.socket" \
    "$root/usr/share/doc/tovaupdate/examples/tova-journal-remote@.service"; do
    [[ -s "$file" ]] || { echo "FAIL: $file is missing"; exit 1; }
done
dpkg-deb -e "$deb" "$work/control"
diff <(sort "$work/control/conffiles") \
    <(printf '%s\n' /etc/default/tovaflash-station /etc/logrotate.d/tovaupdate)
# verify checks that the command exists: the unpacked one stands in for /usr/bin's
mkdir "$work/unit"
sed "s|/usr/bin/tovaflash|$root/usr/bin/tovaflash|" "$unit" >"$work/unit/tovaflash-station.service"
systemd-analyze verify --man=no "$work/unit/tovaflash-station.service"
systemd-analyze security --offline=true --threshold=10 "$unit" | tail -n1
# an empty glob is a usage error, status 2, which the service does not restart on
grep -qx 'RestartPreventExitStatus=2' "$unit" ||
    { echo "FAIL: the service restarts on a usage error"; exit 1; }
status=0
"$root/usr/bin/tovaflash" --watch --ports-glob "" 2>/dev/null || status=$?
[[ $status == 2 ]] || { echo "FAIL: an empty glob ends with $status, not 2"; exit 1; }
# the line server's example units, as one station's instance
mkdir "$work/remote"
cp "$root/usr/share/doc/tovaupdate/examples/tova-journal-remote@".* "$work/remote/"
(cd "$work/remote" &&
    systemd-analyze verify --man=no tova-journal-remote@station-0.socket \
        tova-journal-remote@station-0.service)
if command -v logrotate >/dev/null; then
    # read whole first: grep -q would end the pipe early, and pipefail with it
    rotation=$(logrotate --debug "$root/etc/logrotate.d/tovaupdate" 2>&1)
    grep -q "rotating pattern" <<<"$rotation"
fi

echo "== the counts in the exporter's folder, as the service's start and stop leave them"
# the unit's commands, their prefixes dropped and their paths moved into $work
exporter_dir="$work/node-exporter"
runtime_dir="$work/run"
mkdir -p "$exporter_dir" "$runtime_dir" "$work/no-boxes"
unit_command() {
    sed -n "s/^$1=[-+@:!]*//p" "$unit" | sed -n "${2}p" |
        sed -e "s|/var/lib/prometheus/node-exporter|$exporter_dir|g" \
            -e "s|/run/tovaflash-station|$runtime_dir|g" \
            -e "s|/usr/bin/tovaflash|$root/usr/bin/tovaflash|g"
}
in_exporter="$exporter_dir/tovaflash-station.prom"
$(unit_command ExecStartPre 1)
[[ -L "$in_exporter" ]] || { echo "FAIL: the start made no link for the exporter"; exit 1; }
"$root/usr/bin/tovaflash" --watch --ports-glob "$work/no-boxes/*" \
    --metrics "$runtime_dir/tovaflash-station.prom" &
station_pid=$!
for _ in $(seq 100); do
    grep -qsx 'tova_up 1' "$in_exporter" && break
    sleep 0.1
done
grep -qx 'tova_up 1' "$in_exporter" ||
    { echo "FAIL: the exporter does not read the running station's counts"; exit 1; }
# killed where it stood, its folder under /run gone with the service
kill -9 "$station_pid"
wait "$station_pid" || true
rm -rf "$runtime_dir"
$(unit_command ExecStopPost 1)
$(unit_command ExecStopPost 2)
[[ -f "$in_exporter" && ! -L "$in_exporter" ]] && grep -qx 'tova_up 0' "$in_exporter" &&
    ! grep -q 'tova_results_total' "$in_exporter" ||
    { echo "FAIL: a stopped station leaves no file that says so"; exit 1; }
echo "running: a link to the live counts; stopped: $(grep -v '^#' "$in_exporter")"

echo "== --version"
for program in tovaflash tova-station tova-boxsim tova-report; do
    said=$("$root/usr/bin/$program" --version)
    echo "$said"
    [[ "$said" == "$program ${version%-*}" ]]
done

echo "== an upgrade with the unpacked programs"
"$root/usr/bin/tova-boxsim" >"$work/boxsim.out" &
boxsim_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/boxsim.out" ]] && break
    sleep 0.1
done
device=$(head -n1 "$work/boxsim.out")
[[ "$device" == /dev/* ]]
"$root/usr/bin/tovaflash" --port "$device" >"$work/stages"
tail -n1 "$work/stages" | grep -qx "ans 100"
echo "upgraded $device: $(wc -l <"$work/stages") stage lines, ans 100"
