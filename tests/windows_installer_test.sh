#!/usr/bin/env bash
# The Windows installer under wine, in a fresh prefix of its own, all silent:
# installed, the program and the page are under Program Files and the two
# shortcuts in the Start menu, and the installed program gives the worked
# example's bytes; a build with a higher version installed over it leaves
# one entry in the list of installed programs and the new version's files;
# uninstalled, no file, shortcut or entry is left.
#
# Usage: windows_installer_test.sh MSI ZIP MAKE_MSI_SCRIPT ICON SCRATCH
set -euo pipefail
msi=$(realpath "$1") zip=$(realpath "$2") make_msi=$(realpath "$3") icon=$(realpath "$4")
scratch=$(realpath -m "$5")

failures=0
check() {  # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}

rm -rf "$scratch"
mkdir -p "$scratch"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all
# No menu entries or file associations in the desktop of whoever runs this.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
"$wineserver" -p -f </dev/null >/dev/null 2>&1 &
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
"$wine" wineboot --init </dev/null >/dev/null 2>&1

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/winding_calculator"
# The installer asks for the Start menu of all users; wine's msiexec puts
# the shortcuts in the installing user's, so either counts here.
menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kalkulator uzwojen"
       "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kalkulator uzwojen")
in_menu() { test -f "${menus[0]}/$1" || test -f "${menus[1]}/$1"; }
msiexec() { "$wine" msiexec "$@" </dev/null >/dev/null 2>&1; }
# The list of installed programs: one "name|version" line for each of ours.
entries() {
    "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s </dev/null 2>/dev/null |
        tr -d '\r' | awk '
            /^HKEY/ { if (name ~ /^Kalkulator uzwojen/) print name "|" version; name = ""; version = "" }
            $1 == "DisplayName" { $1 = ""; $2 = ""; sub(/^ +/, ""); name = $0 }
            $1 == "DisplayVersion" { version = $3 }
            END { if (name ~ /^Kalkulator uzwojen/) print name "|" version }'
}

echo "== install $(basename "$msi")"
check "msiexec /i /qn succeeds" msiexec /i "$msi" /qn
for file in winding_calculator.exe winding_calculator.html LICENSE.TXT README.TXT CZYTAJ.TXT; do
    check "Program Files holds $file" test -f "$folder/$file"
done
for shortcut in "Kalkulator uzwojen.lnk" "Kalkulator uzwojen (strona).lnk"; do
    check "the Start menu holds $shortcut" in_menu "$shortcut"
done
check "one entry, version 1.0.0" test "$(entries)" = "Kalkulator uzwojen|1.0.0"

expected=$(printf 'podaj moc przetwornicy:podaj przkroj rdzenia w cm kw:podaj napiecie na uzw. wtornym:\r\n%s\r\n%s\r\n%s\r\n%s' \
    'grubosc drutu na uzw. pierwotnym: 0.378475' 'grubosc drutu na uzw. wtornym: 1.382' \
    'liczba zwojow na uzw. pierwotnym: 5.3' 'liczba zwojow na uzw. wtornym: 0.3975' | od -An -tx1)
actual=$(printf '100\n10\n12\n' | "$wine" "C:\\Program Files\\winding_calculator\\winding_calculator.exe" 2>/dev/null |
         od -An -tx1)
check "the installed program gives the worked example's bytes" test "$expected" = "$actual"

echo "== the same version again"
check "msiexec /i /qn of the same package succeeds" msiexec /i "$msi" /qn
check "still one entry" test "$(entries)" = "Kalkulator uzwojen|1.0.0"

echo "== a higher version over it"
# The same files but for a marked read-me, packed and made into an installer
# as the build does.
mkdir -p "$scratch/next"
(cd "$scratch/next" && cmake -E tar xf "$zip")
readme=$(find "$scratch/next" -name README.TXT)
printf 'next version\r\n' >>"$readme"
(cd "$scratch/next" && cmake -E tar cf "$scratch/next.zip" --format=zip -- */)
cmake -DZIP="$scratch/next.zip" -DVERSION=1.0.1 -DICON="$icon" -DOUTPUT="$scratch/next.msi" \
    -DSOURCE_DATE_EPOCH=1797336000 -P "$make_msi" >/dev/null
check "msiexec /i /qn of 1.0.1 succeeds" msiexec /i "$scratch/next.msi" /qn
check "one entry, version 1.0.1" test "$(entries)" = "Kalkulator uzwojen|1.0.1"
check "the new version's files" grep -q "next version" "$folder/README.TXT"
check "the program is still there" test -f "$folder/winding_calculator.exe"

echo "== uninstall"
check "msiexec /x /qn succeeds" msiexec /x "$scratch/next.msi" /qn
check "no entry left" test -z "$(entries)"
check "no folder left under Program Files" test ! -e "$folder"
check "no Start-menu folder left" test ! -e "${menus[0]}" -a ! -e "${menus[1]}"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installer checks passed"
