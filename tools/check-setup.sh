#!/usr/bin/env bash
# The part of the package check that runs inside Wine (check-package.sh runs
# it through with-wine.sh, in a fresh Wine prefix of its own): the win64
# setup installs silently; the program files, the keys in the 64-bit registry
# view, the Mouse dialog's page, the samples, the shortcuts and the Apps &
# features entry are checked. It installs again over a running engine, which
# must stop with its pointers restored and start again, the settings kept.
# After the user has added and changed themes and sounds, it uninstalls
# silently and lists what is left: only the user's own files may be.
# Usage: tools/check-setup.sh SETUP PACKAGE_FOLDER CLASS_ID CONTROL_PROGRAM HOST_PROGRAM
set -uo pipefail
setup=$1 package=$2 class_id=$3 control=$4 host=$5
wine=/usr/lib/wine/wine64
failures=0
fail() { echo "setup check: $*" >&2; failures=$((failures + 1)); }

windows_variable() { "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
sorted_files() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

program='C:\Program Files\Trivane'
program_unix=$(unix_path "$program")
library_unix=$(unix_path "$(windows_variable PUBLIC)\\Documents\\Kelmora\\Trivane")
user_state_unix=$(unix_path "$(windows_variable LOCALAPPDATA)\\Kelmora\\Trivane")
start_menu_unix=$(unix_path "$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
drive_c=$(unix_path 'C:\'); drive_c=${drive_c%/}
apps_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trivane'
class_key="HKCR\\CLSID\\$class_id"
mouse_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Controls Folder\Mouse\shellex\PropertySheetHandlers\Trivane'
settings_key='HKCU\Software\Kelmora\Trivane'
version=$(basename "$package"); version=${version#Trivane-}; version=${version%-win64}

# A value in the 64-bit registry view ("" names the default value); fails when
# it is not there.
reg_value() {  # key name
  local output
  if [ -z "$2" ]; then
    output=$("$wine" reg query "$1" /ve /reg:64 2>/dev/null) || return 1
  else
    output=$("$wine" reg query "$1" /v "$2" /reg:64 2>/dev/null) || return 1
  fi
  echo "$output" | tr -d '\r' | sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p' | head -1
}

expect_value() {  # key name expected
  local value
  value=$(reg_value "$1" "$2") || { fail "no value '$2' in $1"; return; }
  [ "$value" = "$3" ] || fail "$1 '$2' is '$value', not '$3'"
}

run_setup() {  # what it is for
  "$wine" "$setup" /S || fail "the setup ($1) exited $?"
}

check_program_files() {
  local expected
  expected=$( (cd "$package" && find . -type f ! -path './Samples/*' | sed 's|^\./||'
    printf '%s\n' Uninstall.exe InstalledSamples.ini links.xml) | LC_ALL=C sort)
  [ "$(sorted_files "$program_unix")" = "$expected" ] || fail "the program folder holds other files:
$(diff <(echo "$expected") <(sorted_files "$program_unix"))"
  for file in Trivane.exe TrivaneCpl.dll lang/1033/ui.txt; do
    cmp -s "$package/$file" "$program_unix/$file" || fail "$file is not the package's"
  done
}

check_keys() {
  expect_value "$class_key\\InprocServer32" "" "$program\\TrivaneCpl.dll"
  expect_value "$class_key\\InprocServer32" ThreadingModel Apartment
  expect_value "$mouse_key" "" "$class_id"
  "$wine" reg query "$class_key" /reg:32 >/dev/null 2>&1 && fail "the class is in the 32-bit view"
  # Registration's own, written by DllRegisterServer.
  expect_value 'HKCR\.Trivane' "" TrivaneFile
  expect_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Trivane "\"$program\\Trivane.exe\""
}

check_apps_entry() {
  expect_value "$apps_key" DisplayName Trivane
  expect_value "$apps_key" Publisher Kelmora
  expect_value "$apps_key" DisplayVersion "$version"
  expect_value "$apps_key" DisplayIcon "$program\\Trivane Control Panel.exe,0"
  expect_value "$apps_key" UninstallString "\"$program\\Uninstall.exe\""
  local size
  size=$(reg_value "$apps_key" EstimatedSize) || size=0
  [ $((size)) -gt 1000 ] || fail "the Apps & features entry gives the size $size KB"
}

# The Mouse dialog's calls: the handler's class created from the registry,
# initialised, asked for its pages.
check_mouse_page() {
  local shown expected="Trivane $class_id 1 page(s) from $program\\TrivaneCpl.dll"
  shown=$("$wine" "$host" | tr -d '\r') || fail "the Mouse dialog's host failed: $shown"
  [ "$shown" = "$expected" ] || fail "the Mouse dialog's host saw '$shown', not '$expected'"
}

check_samples() {
  local sample
  for sample in Default.Trivane Ripples.Trivane; do
    cmp -s "$package/Samples/$sample" "$library_unix/Themes/$sample" || fail "no sample $sample"
  done
  for sample in Click.wav Pop.wav; do
    cmp -s "$package/Samples/$sample" "$library_unix/Sounds/$sample" || fail "no sample $sample"
  done
  [ "$(cat "$library_unix/Themes/Dots.Trivane")" = "the user's own Dots" ] ||
    fail "the setup wrote a sample over the user's Dots.Trivane"
}

check_shortcuts() {
  local shortcut
  for shortcut in "Trivane Control Panel.lnk" "Trivane Theme Editor.lnk"; do
    [ -f "$start_menu_unix/$shortcut" ] || fail "no Start-menu shortcut $shortcut"
  done
}

# Over a running engine with a current theme: it stops (exit code 1: its
# pointers restored), the files are replaced, and the setup starts it again.
install_over_running_engine() {
  mkdir -p "$user_state_unix"
  cp "$package/Samples/Default.Trivane" "$user_state_unix/CurrentTheme.Trivane"
  "$wine" reg add "$settings_key" /v HueShift /t REG_DWORD /d 7 /f >/dev/null
  "$wine" "$program\\Trivane.exe" &
  local engine=$!
  "$wine" "$control" wait >/dev/null || fail "the installed engine did not start"
  run_setup "over a running engine"
  wait "$engine"
  local code=$?
  [ "$code" = 1 ] || fail "the setup did not stop the engine cleanly (exit code $code)"
  "$wine" "$control" wait >/dev/null || fail "the setup did not start the engine again"
  expect_value "$settings_key" HueShift 0x7
}

# What a user makes of the installation before uninstalling.
use_the_installation() {
  echo "the user's theme" >"$library_unix/Themes/Mine.Trivane"
  echo "the user's sound" >"$library_unix/Sounds/Mine.wav"
  echo "changed" >>"$library_unix/Themes/Ripples.Trivane"
  mkdir -p "$library_unix/Themes/Preview"
  cp "$package/Samples/Default.Trivane" "$library_unix/Themes/Preview/"
  "$wine" reg add 'HKCU\Software\Trivane Theme Editor\Trivane Theme Editor\Recent File List' \
    /v File1 /d "C:\\users\\Public\\Documents\\Kelmora\\Trivane\\Themes\\Mine.Trivane" /f >/dev/null
}

# The uninstaller as Apps & features starts it, but waited for: with "_?="
# it runs in place instead of from a copy, and so cannot delete itself. The
# command line goes through a batch file, because "_?=" must reach it
# unquoted.
uninstall() {
  printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$program" "$program" \
    >"$drive_c/uninstall-trivane.cmd"
  "$wine" cmd /c 'C:\uninstall-trivane.cmd' || fail "the uninstaller exited $?"
  rm -f "$drive_c/uninstall-trivane.cmd"
  [ "$(sorted_files "$program_unix")" = Uninstall.exe ] ||
    fail "the uninstaller left in the program folder: $(sorted_files "$program_unix" | tr '\n' ' ')"
  rm -rf "$program_unix"
}

# Everything on drive C: and in the registry that names the product; only
# the library folders with the user's own files may be left.
check_left() {
  "$wine" "$control" stop >/dev/null
  [ $? = 2 ] || fail "an engine still runs after uninstalling"
  local library=${library_unix#"$drive_c"/} left expected
  left=$(cd "$drive_c" && find . \( -iname '*trivane*' -o -iname '*kelmora*' \) -prune -print |
    while read -r match; do find "$match"; done | sed 's|^\./||' | LC_ALL=C sort)
  expected=$(printf '%s\n' "${library%/Trivane}" "$library" "$library/Sounds" \
    "$library/Sounds/Mine.wav" "$library/Themes" "$library/Themes/Dots.Trivane" \
    "$library/Themes/Mine.Trivane" "$library/Themes/Ripples.Trivane" | LC_ALL=C sort)
  echo "Left on drive C: after uninstalling:"
  echo "$left" | sed 's/^/  /'
  [ "$left" = "$expected" ] || fail "uninstalling left other files than the user's own:
$(diff <(echo "$expected") <(echo "$left"))"
  local exported="$drive_c/registry.reg" keys
  keys=$(for root in HKLM HKCU; do
    "$wine" reg export "$root" 'C:\registry.reg' /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$exported" | tr -d '\r' |
      grep -i -e trivane -e kelmora -e "${class_id//[\{\}]/}"
  done)
  rm -f "$exported"
  echo "Left in the registry: ${keys:-nothing}"
  [ -z "$keys" ] || fail "uninstalling left keys or values in the registry"
}

mkdir -p "$library_unix/Themes"
echo "the user's own Dots" >"$library_unix/Themes/Dots.Trivane"
run_setup "on a fresh system"
check_program_files
check_keys
check_apps_entry
check_mouse_page
check_samples
check_shortcuts
install_over_running_engine
check_program_files
use_the_installation
uninstall
check_left
[ "$failures" = 0 ]
