#!/bin/bash
# Builds the Debian packages as Debian builds them, checks them as Debian's
# tools do, unpacks them into a temporary root and upgrades a virtual box
# with the programs from there. The packages stay in BUILD_DIR/packages,
# with their sizes in sizes.md.
#
#   package_deb.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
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
fail() {
    echo "FAIL: $*"
    exit 1
}

echo "== dpkg-buildpackage"
out=$build/packages
rm -rf "$out"
"$here/../scripts/package.sh" "$out" >/dev/null
packages=(tovaflash tova-station tovaupdate tova-report)
declare -A deb
for package in "${packages[@]}"; do
    deb[$package]=$(ls "$out/${package}"_*_*.deb)
done
version=$(dpkg-deb -f "${deb[tovaflash]}" Version)
field() { dpkg-deb -f "${deb[$1]}" "$2"; }

echo "== lintian: nothing but the overrides, each explained in debian/"
# lintian leaves its ELF databases in TMPDIR: in ours, removed at the end
mkdir "$work/lintian-tmp"
TMPDIR=$work/lintian-tmp lintian --allow-root --pedantic --display-info \
    --fail-on error,warning,info,pedantic "$out"/*.changes

echo "== sizes, in $out/sizes.md"
thousands() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'; }
{
    echo "| package | .deb (bytes) | installed (KiB) | programs, stripped (bytes) |"
    echo "|---|--:|--:|---|"
    for package in "${packages[@]}"; do
        programs=$(dpkg-deb -c "${deb[$package]}" | awk '$6 ~ /usr\/bin\/./ {
            sub(".*/", "", $6); printf "%s`%s` %d", sep, $6, $3; sep = ", " }')
        echo "| \`$package\` | $(stat -c %s "${deb[$package]}") |" \
            "$(field "$package" Installed-Size) | $programs |"
    done | thousands
} >"$out/sizes.md"
cat "$out/sizes.md"

echo "== each package needs only its own libraries"
gui='libqt5gui5|libqt5widgets5|libqt5svg5|libx11|libgl'
for package in "${packages[@]}"; do
    echo "$package: $(field "$package" Depends)"
done
! grep -Eq "$gui" <<<"$(field tovaflash Depends)" ||
    fail "the station's package needs a graphical library"
grep -q libqt5serialport5 <<<"$(field tovaflash Depends)" &&
    grep -q libsystemd0 <<<"$(field tovaflash Depends)" &&
    grep -q libudev1 <<<"$(field tovaflash Depends)" ||
    fail "tovaflash lacks a library it needs"
! grep -Eq 'libqt5widgets5|libqt5serialport5' <<<"$(field tova-report Depends)" ||
    fail "tova-report needs the windows' or the port's library"
[[ "$(field tova-report Suggests)" == "nginx, systemd-journal-remote" ]] ||
    fail "tova-report does not suggest the line server's front and journal-remote"
# for one release, so that an upgrade from 1.7-1 keeps every program
[[ "$(field tovaupdate Recommends)" == "tovaflash, tova-station, tova-report" ]] ||
    fail "tovaupdate does not recommend the packages 1.7-1 carried"
[[ "$(field tovaflash Recommends)" == prometheus-node-exporter &&
    "$(field tovaflash Suggests)" == "systemd-journal-remote, curl, minisign" ]] ||
    fail "tovaflash does not recommend the exporter and suggest journal-remote, curl, minisign"
for package in tovaflash tova-station tova-report; do
    [[ "$(field "$package" Replaces)" == "tovaupdate (<< 1.7-2~)" &&
        "$(field "$package" Breaks)" == "tovaupdate (<< 1.7-2~)" ]] ||
        fail "$package does not take its files over from tovaupdate 1.7-1"
done

echo "== unpacked"
root="$work/root"
unit="$root/usr/lib/systemd/system/tovaflash-station.service"
for package in "${packages[@]}"; do
    dpkg-deb -x "${deb[$package]}" "$root"
    dpkg-deb -c "${deb[$package]}" | awk '{print $6}' | sed 's|^\./|/|' >"$work/$package.files"
done
owned_by() {
    local package=$1
    shift
    for file in "$@"; do
        # dh_compress decides by size which guide goes out compressed
        grep -qxE "${file//./\\.}(\.gz)?" "$work/$package.files" || fail "$file is not in $package"
    done
}
owned_by tovaflash /usr/bin/tovaflash /usr/bin/tova-boxsim \
    /usr/lib/systemd/system/tovaflash-station.service /etc/default/tovaflash-station \
    /etc/logrotate.d/tovaupdate /usr/share/bash-completion/completions/tovaflash \
    /usr/share/man/man1/tovaflash.1.gz /usr/share/man/man1/tova-boxsim.1.gz \
    /usr/share/doc/tovaflash/README.md /usr/share/doc/tovaflash/docs/line.md \
    /usr/share/doc/tovaflash/docs/service.md /usr/share/doc/tovaflash/changelog.Debian.gz \
    /usr/share/doc/tovaflash/examples/60-tovaupdate.rules \
    /usr/share/doc/tovaflash/examples/tovaupdate-alerts.yml \
    /usr/share/doc/tovaflash/examples/journal-upload-tovaupdate.conf \
    /usr/share/doc/tovaflash/examples/journal-upload-service-tovaupdate.conf \
    /usr/share/doc/tovaflash/examples/mes-check-in \
    /usr/share/doc/tovaflash/examples/check-in-network-tovaflash.conf \
    /usr/share/doc/tovaflash/examples/cfx-broker-tovaflash.conf
owned_by tova-station /usr/bin/tova-station /usr/share/applications/tova-station.desktop \
    /usr/share/man/man1/tova-station.1.gz /usr/share/doc/tova-station/examples/bench.slots \
    /usr/share/doc/tova-station/README.md
owned_by tovaupdate /usr/bin/TovaUpdate /usr/share/applications/tovaupdate.desktop \
    /usr/share/man/man1/TovaUpdate.1.gz /usr/share/doc/tovaupdate/README.md \
    /usr/share/doc/tovaupdate/NEWS.Debian.gz
owned_by tova-report /usr/bin/tova-report /usr/share/man/man1/tova-report.1.gz \
    /usr/share/doc/tova-report/docs/line.md /usr/share/doc/tova-report/docs/report/day.png \
    /usr/share/doc/tova-report/examples/nginx-tova-journal.conf \
    /usr/share/doc/tova-report/examples/tova-journal-remote@.socket \
    /usr/share/doc/tova-report/examples/tova-journal-remote@.service
# every link of every guide a package ships leads to a file of that package
for package in "${packages[@]}"; do
    while IFS= read -r guide; do
        folder=$(dirname "$guide")
        # [words](link), a link perhaps on the line after its words
        while IFS= read -r link; do
            target="$root$folder/${link%%#*}"
            [[ -e "$target" ]] || fail "$guide links to ${link%%#*}, which $package does not ship"
            grep -qxF "$(realpath -m --relative-to="$root" "$target" | sed 's|^|/|')" \
                "$work/$package.files" || fail "$guide links to $link, which is not $package's"
        done < <(tr '\n' ' ' <"$root$guide" | grep -oE '\]\([^)[:space:]]+\)' |
            sed -E 's/^\]\((.*)\)$/\1/' | grep -vE '^([a-z]+:|#)')
    done < <(grep -E "^/usr/share/doc/$package/.*\.md$" "$work/$package.files")
done
# each file in one package only
sort "$work"/*.files | grep -v '/$' | uniq -d | grep . && fail "files above are in two packages"
desktop-file-validate "$root/usr/share/applications/tovaupdate.desktop" \
    "$root/usr/share/applications/tova-station.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# each desktop entry's icon, in the entry's own package
for package in tovaupdate tova-station; do
    icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$package.desktop")
    for size in 48 128 256; do
        owned_by "$package" "/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" \
            | grep -q "PNG image data, $size x $size" || fail "$icon.png is not $size x $size"
    done
done
# a completion for every program with options, each naming every option its --help names
for program in tovaflash tova-station tova-report tova-boxsim; do
    completion="$root/usr/share/bash-completion/completions/$program"
    bash -n "$completion" || fail "$program's completion is no shell"
    missing=$(comm -23 \
        <("$root/usr/bin/$program" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z0-9-]+' |
            grep -oE -- '--[a-z0-9-]+' | sort -u) \
        <(grep -oE -- '--[a-z0-9-]+' "$completion" | sort -u))
    [[ -z "$missing" ]] || fail "$program's completion lacks" $missing
done
for program in TovaUpdate tovaflash tova-station tova-boxsim tova-report; do
    if file "$root/usr/bin/$program" | grep -q "not stripped"; then
        fail "$program is not stripped"
    fi
done
"$here/no_gui_libraries.sh" "$root/usr/bin/tovaflash" "$root/usr/bin/tova-boxsim"
# the man page names the files where the packages put them
# (each entry's tag: the .I line after a .TP)
for file in $(sed -n '/^\.SH FILES/,/^\.SH/p' "$here/../packaging/man/tovaflash.1.in" |
    awk 'tag && /^\.I / { print $2 } { tag = /^\.TP/ }' | sed 's/\\-/-/g'); do
    case "$file" in
    /sys) ;;
    # made by the station as it runs: where the service puts them
    /var/*) grep -qF "$file" "$unit" ||
        fail "tovaflash(1) names $file, where the service keeps nothing" ;;
    *) [[ -e "$root$file" ]] || fail "tovaflash(1) names $file, which no package installs" ;;
    esac
done

echo "== the service's maintainer scripts"
dpkg-deb -e "${deb[tovaflash]}" "$work/control"
diff <(sort "$work/control/conffiles") \
    <(printf '%s\n' /etc/default/tovaflash-station /etc/logrotate.d/tovaupdate)
# played with the commands they call standing in, each noting how it was called
mkdir -p "$work/stand-in" "$work/run-systemd"
for command in systemctl deb-systemd-helper deb-systemd-invoke; do
    cat >"$work/stand-in/$command" <<STANDIN
#!/bin/sh
echo "$command \$*" >>"$work/calls"
case "\$*" in *was-enabled*|*debian-installed*) [ -e "$work/enabled" ] ;; esac
STANDIN
    chmod +x "$work/stand-in/$command"
done
for script in postinst prerm postrm; do
    sed -e "s|/run/systemd/system|$work/run-systemd|" -e "s| /var/lib/| $work/var/lib/|g" \
        "$work/control/$script" >"$work/$script"
done
play() { # SCRIPT ARGS...: the calls that matter, in their order
    rm -f "$work/calls"
    touch "$work/calls"
    PATH="$work/stand-in:$PATH" sh "$work/$1" "${@:2}" >/dev/null
    grep -E 'invoke|enable |purge' "$work/calls" | sed 's/ *>.*//' | tr '\n' ';'
}
expect() { # WHAT, GOT, WANTED
    [[ "$2" == "$3" ]] || fail "$1: the scripts did '$2', not '$3'"
    echo "ok: $1: ${3:-nothing}"
}
# a station that runs is restarted once; one stopped by hand stays stopped
expect "installed" "$(play postinst configure)" "deb-systemd-invoke try-restart tovaflash-station.service;"
touch "$work/enabled"
expect "upgraded" "$(play postinst configure 1.7-2)" \
    "deb-systemd-helper enable tovaflash-station.service;deb-systemd-invoke try-restart tovaflash-station.service;"
expect "removed" "$(play prerm remove)" "deb-systemd-invoke stop tovaflash-station.service;"
expect "upgrading" "$(play prerm upgrade 1.7-3)" ""
# what the station made: its erase notes, and its stopped file for the exporter
made=("$work/var/lib/private/tovaflash-station/notes" "$work/var/lib/prometheus/node-exporter/tovaflash-station.prom")
for file in "${made[@]}"; do
    mkdir -p "$(dirname "$file")" && echo made >"$file"
done
expect "removed, not purged" "$(play postrm remove)" ""
ls "${made[@]}" >/dev/null || fail "a removal took the station's state"
expect "purged" "$(play postrm purge)" "deb-systemd-helper purge tovaflash-station.service;"
for file in "${made[@]}"; do
    [[ ! -e "$file" ]] || fail "a purge leaves $file"
done

echo "== the example alert rules"
promtool check rules "$root/usr/share/doc/tovaflash/examples/tovaupdate-alerts.yml"

echo "== the station as a service"
# the defaults file reads in a shell as it does for systemd
(set -f; . "$root/etc/default/tovaflash-station"
    [[ "$TOVA_PORTS_GLOB" == "/dev/tovabox/*" && "$TOVA_OPTIONS" == "--fast" ]]) ||
    fail "the defaults file does not read in a shell"
# the counts: written in the service's own folder under /run, linked from
# node-exporter's folder while the station runs, a stopped station's file
# there once it has stopped; the package ships no link that may lead nowhere
metrics=$(sed -n 's/^ExecStart=.* --metrics \([^ ]*\) .*/\1/p' "$unit")
runtime=$(sed -n 's/^RuntimeDirectory=//p' "$unit")
exporter=/var/lib/prometheus/node-exporter/tovaflash-station.prom
[[ "$metrics" == "/run/$runtime/"*.prom ]] ||
    fail "the counts $metrics are not in the service's folder /run/$runtime"
grep -qx "ExecStartPre=+-/usr/bin/tovaflash --stopped --metrics $metrics" "$unit" &&
    grep -qx "ExecStartPre=+-/bin/ln -sfn $metrics $exporter" "$unit" &&
    grep -qx "ExecStopPost=+-/usr/bin/tovaflash --stopped --metrics $exporter" "$unit" ||
    fail "the service does not link its counts for the exporter, or leaves no stopped file"
[[ ! -e "$root$exporter" && ! -L "$root$exporter" ]] ||
    fail "the package ships $exporter"
# the erase notes: under the service's own state folder, which survives a restart
state=$(sed -n 's/^StateDirectory=//p' "$unit")
[[ -n "$state" ]] && grep -q "^ExecStart=.* --notes /var/lib/$state/notes " "$unit" ||
    fail "the service keeps its erase notes outside its StateDirectory"
# the doctor tells what the unit's sandbox keeps from the station: the same settings
for setting in PrivateTmp=yes ProtectHome=yes DevicePolicy=closed \
    'DeviceAllow=char-ttyACM rw' 'DeviceAllow=char-ttyUSB rw'; do
    grep -qxF "$setting" "$unit" || fail "the unit has no $setting, which the doctor says it has"
done
[[ $(grep -c '^DeviceAllow=' "$unit") == 2 ]] || fail "the unit allows devices the doctor does not name"
# verify checks that the command exists: the unpacked one stands in for /usr/bin's
mkdir "$work/unit"
sed "s|/usr/bin/tovaflash|$root/usr/bin/tovaflash|" "$unit" >"$work/unit/tovaflash-station.service"
systemd-analyze verify --man=no "$work/unit/tovaflash-station.service"
# the MES check-in's drop-in, as the example puts it: read, and every line taken
mkdir "$work/unit/tovaflash-station.service.d"
cp "$root/usr/share/doc/tovaflash/examples/check-in-network-tovaflash.conf" \
    "$work/unit/tovaflash-station.service.d/check-in.conf"
said=$(systemd-analyze verify --man=no "$work/unit/tovaflash-station.service" 2>&1)
! grep -F check-in.conf <<<"$said" || fail "the check-in drop-in is not taken whole"
# the CFX broker's drop-in beside it, likewise
cp "$root/usr/share/doc/tovaflash/examples/cfx-broker-tovaflash.conf" \
    "$work/unit/tovaflash-station.service.d/cfx.conf"
said=$(systemd-analyze verify --man=no "$work/unit/tovaflash-station.service" 2>&1)
! grep -F cfx.conf <<<"$said" || fail "the CFX drop-in is not taken whole"
sh -n "$root/usr/share/doc/tovaflash/examples/mes-check-in"
systemd-analyze security --offline=true --threshold=10 "$unit" | tail -n1
# an empty glob is a usage error, status 2, which the service does not restart on
grep -qx 'RestartPreventExitStatus=2' "$unit" ||
    fail "the service restarts on a usage error"
status=0
"$root/usr/bin/tovaflash" --watch --ports-glob "" 2>/dev/null || status=$?
[[ $status == 2 ]] || fail "an empty glob ends with $status, not 2"
# the line server's example units, as one station's instance
mkdir "$work/remote"
cp "$root/usr/share/doc/tova-report/examples/tova-journal-remote@".* "$work/remote/"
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
$(unit_command ExecStartPre 2)
[[ -L "$in_exporter" ]] || fail "the start made no link for the exporter"
# before the station's first file: a whole one, no scrape error
grep -qx 'tova_up 0' "$in_exporter" || fail "the link leads to no whole file before the station's"
"$root/usr/bin/tovaflash" --watch --ports-glob "$work/no-boxes/*" \
    --metrics "$runtime_dir/tovaflash-station.prom" &
station_pid=$!
for _ in $(seq 100); do
    grep -qsx 'tova_up 1' "$in_exporter" && break
    sleep 0.1
done
grep -qx 'tova_up 1' "$in_exporter" ||
    fail "the exporter does not read the running station's counts"
# killed where it stood, its folder under /run gone with the service
kill -9 "$station_pid"
wait "$station_pid" || true
rm -rf "$runtime_dir"
$(unit_command ExecStopPost 1)
$(unit_command ExecStopPost 2)
[[ -f "$in_exporter" && ! -L "$in_exporter" ]] && grep -qx 'tova_up 0' "$in_exporter" &&
    ! grep -q 'tova_results_total' "$in_exporter" ||
    fail "a stopped station leaves no file that says so"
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
